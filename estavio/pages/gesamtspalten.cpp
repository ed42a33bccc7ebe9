/*
 * Builds the column list of the total table: for each column a title, a function for the value of
 * a year, and the heading to print. Many columns are taken over from the year tables, while
 * interest, repayment, depreciation and savings combine several figures. Gesamtjahre sets the
 * range of years. The column number and the test for values are worked out from the same list and
 * range, so they follow any change made there.
 */
#include "estavio/pages/gesamtspalten.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "shared/numeric.h"

namespace {

/// The column as the year tables have it.
Gesamtspalte Uebliche(const char* titel) {
    return {{titel, FindeJahresspalte(titel).wert}, titel};
}

CMoney UeblicherWert(const char* titel, CImmobilie& immo, int jahr) {
    return FindeJahresspalte(titel).wert(immo, jahr);
}

CMoney ZinsenMitErbpacht(CImmobilie& immo, int jahr) {
    return immo.ErbpachtZinsen(jahr) + UeblicherWert("Zinsen", immo, jahr);
}

CMoney Tilgungsbeitraege(CImmobilie& immo, int jahr) {
    return immo.sumTilgung(jahr) + immo.sumBeitrag(jahr);
}

/// A listed building takes the second depreciation column, so a new building moves into the first.
bool NeubauBeimAltbau(const CImmobilie& immo) {
    return immo.GetDenkmalschutzJahre() != 0 && immo.NeubauKaufpreis() != 0;
}

CMoney UebrigeAfA(CImmobilie& immo, int jahr) {
    // KopfUebrigeAfA names these parts, so a further one has to be added in both. A new building
    // counts here only beside a listed one; otherwise ZweiteAfA shows it, and it never appears in
    // both columns.
    CMoney afa = immo.afaAltbau(jahr);
    if (NeubauBeimAltbau(immo)) afa += UeblicherWert("AfA Neubau", immo, jahr);
    if (immo.GetKueche() != 0) afa += immo.afaKueche(jahr);
    if (immo.GetMoebel() != 0) afa += immo.afaMoebel(jahr);
    if (immo.KpErhaltungsaufwand != 0) afa += immo.afaErhaltungsaufwand(jahr);
    if (immo.Sanierung != 0) afa += immo.afaSani(jahr);
    return afa;
}

std::string KopfUebrigeAfA(const CImmobilie& immo) {
    const std::pair<bool, std::string> teile[] = {
        {immo.AltbauKaufpreis() != 0, "Altbau"},
        {NeubauBeimAltbau(immo), "Neubau"},
        {immo.GetKueche() != 0, immo.KuecheBezeichnung},
        {immo.GetMoebel() != 0, immo.MoebelBezeichnung},
        {immo.KpErhaltungsaufwand != 0 && !immo.Selbstnutzer(), "Erhaltungsaufwand"},
        {immo.Sanierung != 0, "Sanierung"},
    };
    std::string kopf;
    // The first part present brings the prefix: an old and a new building beside a listed one give
    // "AfA Altbau / Neubau".
    for (const auto& [vorhanden, name] : teile)
        if (vorhanden) kopf += (kopf.empty() ? "AfA " : " / ") + name;
    return kopf;
}

CMoney AfADenkmalschutz(CImmobilie& immo, int jahr) {
    const CMoney afa = UeblicherWert("AfA Denkmalschutz", immo, jahr);
    // Less than a cent either way, such as 0.004, becomes an exact zero.
    return std::abs(afa.Value()) < 0.01 ? CMoney() : afa;
}

Gesamtspalte ZweiteAfA(CImmobilie& immo) {
    // One column comes back in either case, because the table's page header addresses the columns
    // by position. With neither a listed nor a new building it is the column for listed buildings.
    if (immo.GetDenkmalschutzJahre() == 0 && immo.NeubauKaufpreis() != 0) return Uebliche("AfA Neubau");
    const char* titel = "AfA Denkmalschutz";
    return {{titel, AfADenkmalschutz}, FindeJahresspalte(titel).pdfKopf(immo)};
}

CMoney Guthaben(CImmobilie& immo, int jahr) {
    return immo.Investmentfonds.GetStand(jahr) + immo.sumBSVGuthaben(jahr);
}

/// Empty when nothing is saved.
std::string KopfGuthaben(const CImmobilie& immo) {
    std::string kopf;
    if (immo.Investmentfonds.EsLiegenEinzahlungenVor())
        kopf = "Depotwert " + (immo.IF_Bezeichnung.empty() ? "" : " " + immo.IF_Bezeichnung + " ");
    return immo.sumBSVGuthaben(0) != 0 ? kopf + "BSV-Guthaben" : kopf;
}

}  // namespace

std::vector<Gesamtspalte> Gesamtspalten(CImmobilie& immo, int von, int bis) {
    std::vector<Gesamtspalte> spalten = {
        Uebliche("Einkommen"),
        Uebliche("Steuerlast"),
        {{"Zinsen", ZinsenMitErbpacht}, immo.Erbpachtzinsen != 0 ? "Zinsen inkl. Erbpachtzinsen" : "Zinsen"},
        {{"Tilgung", Tilgungsbeitraege}, "Tilgungs- beiträge"},
        {Uebliche("Verwaltung").werte, immo.Mietschutzpolice ? "Verwaltung und Mietschutzpolice" : "Verwaltung"},
        Uebliche("Instandhaltung"),
        {{"AfA Altbau", UebrigeAfA}, KopfUebrigeAfA(immo)},
        ZweiteAfA(immo),
        Uebliche("Steuerlicher Verlust"),
        Uebliche("Steuerersparnis"),
        Uebliche("Mieteinnahmen"),
        Uebliche("Lfd. Ergebnis der Immobilie"),
    };
    // Without repayments in the whole range the column is dropped and the later ones move up: the
    // rent goes from number 11 to 10.
    if (SummeDerJahre(von, bis, [&](int jahr) { return Tilgungsbeitraege(immo, jahr); }) == 0)
        std::erase_if(spalten, [](const Gesamtspalte& spalte) { return spalte.werte.titel == "Tilgung"; });
    // Stands last, so that its absence shifts no other column.
    if (const std::string kopf = KopfGuthaben(immo); !kopf.empty()) spalten.push_back({{"Depotwert", Guthaben}, kopf});
    return spalten;
}

std::pair<int, int> Gesamtjahre(const CImmobilie& immo) {
    // Both years are included: completion in 2010 with 10 years gives 2010 - 1 + 10 = 2019 as the
    // last one.
    const int denkmaljahre = immo.GetDenkmalschutzJahre();
    return {immo.Kauf.Jahr, denkmaljahre != 0
                                ? ToInt(immo.DatumFuer(CImmobilie::AbFertigstellung).Jahr - 1.0 + denkmaljahre)
                                : immo.GetTabellenBis()};
}

std::size_t Gesamtspaltennummer(CImmobilie& immo, std::string_view titel) {
    const auto [von, bis] = Gesamtjahre(immo);
    const std::vector<Gesamtspalte> spalten = Gesamtspalten(immo, von, bis);
    const auto spalte = std::ranges::find(spalten, titel, [](const Gesamtspalte& s) { return s.werte.titel; });
    // Counts from 1, like the numbers printed over the columns; 0 means that the table has no such
    // column.
    return spalte != spalten.end() ? spalte - spalten.begin() + 1 : 0;
}

bool GesamttabelleZeigtWerte(CImmobilie& immo) {
    // The savings column takes its heading and its values from the fund, so the plan runs before
    // the columns are chosen.
    immo.InvestmentfondsKalkulieren();
    const auto [von, bis] = Gesamtjahre(immo);
    std::vector<Jahreswerte::Spalte> spalten;
    for (const Gesamtspalte& spalte : Gesamtspalten(immo, von, bis)) spalten.push_back(spalte.werte);
    return !Jahreswerte(immo, spalten, von, bis).Leer();
}
