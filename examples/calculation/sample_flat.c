// The library takes Windows-1252 texts. This file is UTF-8, and is compiled with -fexec-charset=CP1252.
#include "examples/calculation/sample_flat.h"

#include <stddef.h>

#include "estavio/api/estavio.h"

#define COUNT(array) (sizeof(array) / sizeof((array)[0]))

static const struct {
    const char* name;
    const char* value;
} texts[] = {
    {"Finanzierungsvorschlag", "Finanzierungsvorschlag"},  // The title of the cover and of every page.
    {"Bezeichnung", "Gründerzeithaus am Rosenpark"},
    {"Einheit", "WE 05"},
    {"Zusatztext", "1. Obergeschoss rechts, mit Balkon"},
    {"Strasse", "Parkstraße 18"},
    {"Plz", "04229"},  // Decides the rate of the transfer tax.
    {"Ort", "Leipzig"},
    {"Vermittler", "Jörg Beispiel"},
    {"Notar", "20.02.2024"},
    {"Kauf", "01.03.2024"},
    {"Fertigstellung", "01.12.2024"},
    {"Bezug", "01.01.2025"},
};

static const struct {
    const char* name;
    double value;
} numbers[] = {
    {"Baujahr", 1904},       {"JahrBauantrag", 2023},
    {"Wohnflaeche", 72},     {"KpGrund", 27000},
    {"KpAltbau", 45000},     {"Denkmal", 198000},  // The renovation, written off over twelve years.
    {"AnzahlStellplatz", 1}, {"KpStellplatz", 14000},
    {"NotarProzent", 2},     {"Instandhaltung", 0.5},  // Per square metre and month.
    {"Verwaltung", 360},     {"VerwaltungSE", 300},
    {"IndexKosten", 2},      {"IndexObjektwert", 1.5},
    {"TabellenVon", 2024},   {"TabellenBis", 2043},
};

static const char* const tableColumns[] = {"Zinsen",          "Tilgung",      "Restschuld",  "Mieteinnahmen",
                                           "Steuerersparnis", "Aufwand p.a.", "Aufwand p.m."};

static void AddAnnuityLoan(int flat, double amount, double interest, double repayment) {
    const int loan = AddLoan(flat);
    SetLoanData(loan, "Brutto", amount);
    SetLoanData(loan, "NominalProzent", interest);
    SetLoanData(loan, "TilgungProzent", repayment);
    SetLoanData(loan, "Festschreibung", 10);
    SetLoanData(loan, "ZinsNfProzent", 4);
}

static void AddSpouse(int flat, const char* salutation, const char* firstName, int yearOfBirth, double income) {
    enum { married = 0, basicTaxTable = 0, churchTaxPercent = 8 };

    const int buyer = AddCustomer(flat);
    SetCustomerSData(buyer, "Anrede", salutation);
    SetCustomerSData(buyer, "Vorname", firstName);
    SetCustomerSData(buyer, "Name", "Schäfer");
    SetCustomerSData(buyer, "Strasse", "Am Schloßgarten 5");
    SetCustomerSData(buyer, "Plz", "70173");
    SetCustomerSData(buyer, "Ort", "Stuttgart");
    SetCustomerData(buyer, "GeburtsTag", 12);
    SetCustomerData(buyer, "GeburtsMonat", 4);
    SetCustomerData(buyer, "GeburtsJahr", yearOfBirth);
    SetCustomerData(buyer, "Familienstand", married);
    SetCustomerData(buyer, "Anteil", 50);
    // Each buyer is taxed on an income of their own.
    AddIncome(buyer, 2024, income, churchTaxPercent, basicTaxTable, 1.5);
}

int CreateSampleFlat(void) {
    const int flat = CreateProperty();
    for (size_t i = 0; i < COUNT(texts); ++i) SetPropertySData(flat, texts[i].name, texts[i].value);
    for (size_t i = 0; i < COUNT(numbers); ++i) SetPropertyData(flat, numbers[i].name, numbers[i].value);
    for (size_t i = 0; i < COUNT(tableColumns); ++i) AddTableColumn(flat, tableColumns[i]);

    // After the dates: a loan takes its start from them.
    AddAnnuityLoan(flat, 180000, 3.7, 2);
    AddAnnuityLoan(flat, 100000, 2.4, 2.5);
    AddSpouse(flat, "Frau", "Katrin", 1983, 82000);
    AddSpouse(flat, "Herr", "Jürgen", 1980, 74000);
    // The flat and the parking space, rising by 2 % a year; no own use and no rent guarantee.
    AddRentYear(flat, 2025, 864, 0, 60, 2, 0, 0, 0, 0, 0);
    AddCost(flat, 2024, "Finanzierungsvermittlung", 1400);
    return flat;
}
