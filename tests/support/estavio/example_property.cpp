/*
 * Supplies two properties to calculate with: a plain one built only in memory, and a detailed one
 * that goes through the database. For the detailed one the flat is inserted first, because its key
 * ties loans, rent, cost items and note to it. The buyers hang on the user instead, and their
 * personal and tax records on the key of their address. Loading then reads the flat by its key and
 * lets SetImmobilienDaten complete it under a fixed clock.
 */
#include "tests/support/estavio/example_property.h"

#include <utility>

#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "estavio/tax/werbungskosten.h"
#include "platform/desktop/desktop.h"

// The whole price is land, and purchase, completion and moving in fall on one day, so neither a
// building nor a construction period enters the sums. A full year brings 12 × 500 = 6,000 in rent
// against 3 % of 100,000 = 3,000 in interest. The loan is created inside the property, so the
// reference to it is good only while the property lives.
std::unique_ptr<CImmobilie> PlainLetProperty(int bis) {
    auto immo = std::make_unique<CImmobilie>();
    immo->Kauf = immo->Fertigstellung = immo->Bezug = CDatum(1, 1, 2024);
    immo->TabellenVon = 2024;
    immo->TabellenBis = bis;
    immo->Wohnflaeche = 50;
    immo->KpGrund = 100'000;
    CDarlehen& loan = *immo->addDarlehen();
    loan.SetBrutto(100'000);
    loan.SetNominalProzent(3);
    loan.SetTilgungsart(TILGUNGSART_ENDFAELLIG);
    loan.SetFestschreibung(30);
    loan.SetZinsNfProzent(5);
    CMietJahr rent;
    rent.Jahr = 2024;
    rent.Objekt = 500;
    immo->Mieten.AddMietJahr(rent);
    return immo;
}

namespace {

unsigned StoreFlat() {
    CImmobilie flat;
    flat.Bezeichnung = "Stadtpalais Lindenhöfe";
    flat.Einheit = "WE 07";
    flat.Zusatztext = "2. Obergeschoss links, Balkon nach Süden";
    flat.Strasse = "Lindenstraße 12";
    flat.Plz = "04229";
    flat.Ort = "Leipzig";
    flat.Vermittler = "Jörg Beispiel";
    flat.Finanzierung = "1";
    flat.Baujahr = 1908;
    flat.JahrBauantrag = 2023;
    flat.Zimmer = 3;
    flat.Wohnflaeche = 80;

    flat.Notar = CDatum(20, 2, 2024);
    flat.Kauf = CDatum(1, 3, 2024);
    flat.Fertigstellung = CDatum(1, 12, 2024);
    flat.Bezug = CDatum(1, 1, 2025);
    flat.TabellenVon = 2024;
    flat.TabellenBis = 2039;

    // The parts add up to the price of 315,000: 30,000 + 50,000 + 20,000 + 200,000 + 15,000 for
    // the one parking space. The kitchen's 6,000 come on top. Tests may rely on such sums, so a
    // change here shifts their expected figures.
    flat.KpGrund = 30'000;
    flat.KpAltbau = 50'000;
    flat.Sanierung = 20'000;
    flat.Denkmal = 200'000;
    flat.AnzahlStellplatz = 1;
    flat.KpStellplatz = 15'000;
    flat.Kueche = 6'000;
    flat.KuecheAfAJahre = 10;
    flat.BauzeitzinsenArt = CImmobilie::BzGleichmaessig;

    flat.Instandhaltung = 0.5;
    flat.Verwaltung = 360;
    flat.VerwaltungSE = 300;
    flat.IndexKosten = 2;
    flat.IndexObjektwert = 1.5;

    flat.Grundbuch = "Plagwitz";
    flat.Blatt = "4711";
    flat.Flur = "3";
    flat.Flurstueck = "218/4";
    flat.Miteigentumsanteil = "62/1.000";
    flat.NotarPerson = "Dr. Ute Siegel";
    flat.Notariat = "Notariat am Markt, Leipzig";
    flat.Finanzierungszusage = "Musterbank AG";
    flat.ZinssatzNachFestschreibung = 1;
    flat.ZusatzhinweisDrucken = 1;
    flat.Zusatzhinweis = "Die Wohnung wird bezugsfertig übergeben.\r\nDer Stellplatz liegt im Hof.";
    flat.SetChangeableSign();
    return flat.Insert();
}

// The two loans stored through this differ in bank, amount, interest and repayment; the fixed
// period and the later rate are the same for both. Together they come to 310,000, which is 5,000
// less than the price.
void StoreLoan(unsigned flat, const char* bank, double brutto, double zins, double tilgung) {
    CDarlehen loan;
    loan.IDImmobilie = flat;
    loan.Kreditinstitut = bank;
    loan.SetBrutto(brutto);
    loan.SetNominalProzent(zins);
    loan.SetTilgungProzent(tilgung);
    loan.SetFestschreibung(10);
    loan.SetZinsNfProzent(4.5);
    loan.Insert();
}

void StoreRent(unsigned flat) {
    CMietJahr rent;
    rent.IDImmobilie = flat;
    // Rent starts in the year of `Bezug`, 1 January 2025. For 80 square metres, 960 makes 12 a
    // square metre, and the parking space adds 60.
    rent.Jahr = 2025;
    rent.Objekt = 960;
    rent.ProStellplatz = 60;
    rent.IndexProzent = 2;
    rent.Insert();
}

void StoreCostItem(unsigned flat, const char* name, double amount) {
    CWerbungskosten item;
    item.IDImmobilie = flat;
    item.Jahr = 2024;
    item.Bezeichnung = name;
    item.Betrag = amount;
    item.Insert();
}

// The text and its tie to the flat are separate records. The text goes in first, because the link
// needs the key that its Insert returns.
void StoreNote(unsigned flat) {
    CTexte note;
    note.Titel = "Denkmalschutz";
    note.Text = "Die erhöhte Abschreibung setzt eine Bescheinigung der Denkmalbehörde voraus.";
    CImmoHinweisTexte link;
    link.IDImmobilie = flat;
    link.IDTexte = note.Insert();
    link.Insert();
}

struct Spouse {
    const char* anrede;
    const char* titel;
    const char* vorname;
    const char* geburtsname;
    const char* geburtsdatum;
    const char* beruf;
    double anteil;
    double einkommen;
};

// The shares must add up to 100. The empty title and birth name of the second row also cover a
// person without them.
constexpr Spouse couple[] = {
    {"Frau", "Dr.", "Anna", "Weiß", "12.04.1982", "Ärztin", 60, 110'000},
    {"Herr", "", "Jürgen", "", "30.09.1979", "Ingenieur", 40, 80'000},
};

// Each spouse gets an address record of their own, though both live at the same place, because its
// key identifies the person in the other tables. The address is inserted before the person, who
// refers to it, and its key is returned for the buyer and the tax records.
unsigned StoreAddress(const Spouse& spouse) {
    CAdresse address;
    address.IDOwner = exampleOwner;
    address.Suchbegriff = std::string("Müller ") + spouse.vorname;
    address.Strasse = "Am Schloßgarten 5";
    address.Plz = "70173";
    address.Ort = "Stuttgart";
    address.TelefonVorwahl = "0711";
    address.Telefon = "123456";

    CPerson person;
    person.IDAdr = address.Insert();
    person.Anrede = spouse.anrede;
    person.Titel = spouse.titel;
    person.Vorname = spouse.vorname;
    person.Name = "Müller";
    person.Geburtsname = spouse.geburtsname;
    person.Geburtsdatum = spouse.geburtsdatum;
    person.Geburtsort = "Tübingen";
    person.Beruf = spouse.beruf;
    person.Staatsang = "deutsch";
    person.Familienstand = CPerson::Verheiratet;
    person.Insert();
    return address.ID;
}

// The buyer is tied to `exampleUser`, not to a flat. Nothing checks whether the couple is there
// already, so a second call for the same database would store them twice. Tax data and income find
// the buyer through the shared address key, which must therefore be set before either is inserted.
void StoreBuyer(const Spouse& spouse) {
    CErwerber buyer(exampleUser);
    buyer.IDAdr = StoreAddress(spouse);
    buyer.Anteil = spouse.anteil;
    buyer.Insert();

    CSteuerdaten taxData;
    taxData.IDAdr = buyer.IDAdr;
    taxData.Familienstand = CSteuerdaten::Verheiratet;
    taxData.Insert();

    CEinkommen income;
    income.IDAdr = buyer.IDAdr;
    income.Jahr = 2024;
    income.Einkommen = spouse.einkommen;
    income.IndexProzent = 1;
    income.SteuerTabelle = CEinkommen::Splitting;
    income.Kichensteuersatz = 8;
    income.Insert();
}

}  // namespace

unsigned StoreExampleProperty() {
    const unsigned flat = StoreFlat();
    StoreLoan(flat, "Musterbank AG", 210'000, 3.8, 2);
    StoreLoan(flat, "KfW", 100'000, 2.5, 2.5);
    StoreRent(flat);
    StoreCostItem(flat, "Finanzierungsvermittlung", 1'500);
    StoreCostItem(flat, "Gutachten für die Bank", 900);
    StoreNote(flat);
    for (const Spouse& spouse : couple) StoreBuyer(spouse);
    return flat;
}

std::unique_ptr<CImmobilie> LoadExampleProperty(unsigned id) {
    auto property = std::make_unique<CImmobilie>();
    property->Seek(id);

    // Five years on, loading would replace the dates by that day's.
    constexpr std::time_t june2024 = 1'718'452'800;
    // Only SetImmobilienDaten runs under the fixed time. The caller's clock is kept aside and put
    // back afterwards, so a test that has set its own date goes on with it.
    auto clock = std::exchange(desktop::CurrentHooks().clock, [] { return june2024; });
    property->SetImmobilienDaten(exampleUser, nullptr, exampleOwner);
    desktop::CurrentHooks().clock = std::move(clock);
    return property;
}
