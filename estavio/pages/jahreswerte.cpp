/*
 * Computes the figures of the year tables: a constant table ties each column title to a function
 * that gives its amount for a property and a year, with optional variants for the PDF amount, the
 * headings and the summand. A caller finds a column by title and hands titles and amount functions
 * to the `Jahreswerte` constructor. That runs the tax up to the last year, clears the property's
 * value columns, fills them year by year and copies each year out as a row. The sums build up in
 * those shared columns and are copied last, so the finished object no longer depends on them.
 */
#include "estavio/pages/jahreswerte.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "estavio/html/html_text.h"
#include "estavio/pages/gezahlte_zinsen.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"

namespace {

// Amounts

template <CMoney (CImmobilie::*getter)(int)>
CMoney Von(CImmobilie& immo, int jahr) {
    return (immo.*getter)(jahr);
}

// The same for getters declared const. Their pointers have another type, so each table entry fits
// just one of the two templates.
template <CMoney (CImmobilie::*getter)(int) const>
CMoney Von(CImmobilie& immo, int jahr) {
    return (immo.*getter)(jahr);
}

// Reads a data member of the fund's year instead of calling a getter, so the fund plan must have
// been run before the value means anything.
template <CMoney CIFJahr::*betrag>
CMoney ImDepot(CImmobilie& immo, int jahr) {
    return immo.Investmentfonds.GetJahr(jahr)->*betrag;
}

// Only the first part is scaled by the rented share; the owner-occupier's part counts in full.
// With 1000, a share of 0.6 and 200 the result is 600 + 200 = 800.
CMoney AfADenkmalschutz(CImmobilie& immo, int jahr) {
    return immo.afaDenkmal(jahr) * immo.AnteilVermietet() + immo.afaDenkmalSelbstnutzer(jahr);
}

CMoney AfANeubau(CImmobilie& immo, int jahr) {
    return immo.afaNeubau(jahr) + immo.afaNeubau7b(jahr);
}

// Turns the sign round: an outlay of 500 appears as a result of -500.
CMoney LaufendesErgebnis(CImmobilie& immo, int jahr) {
    return -immo.AufwandVorInvestmentfonds(jahr);
}

CMoney SteuerlicherVerlust(CImmobilie& immo, int jahr) {
    return immo.VerlustausVuV(jahr) + immo.sumVerlustvortrag(jahr);
}

// Adds up what reduces the loans in the year from three sources; the fund contributes only in the
// year it ends. Special repayments stay out here and are added for the PDF amount.
CMoney Tilgung(CImmobilie& immo, int jahr) {
    return immo.sumTilgung(jahr) + immo.sumAblaufleistung(jahr) + TilgungAusDemFonds(immo, jahr);
}

CMoney TilgungMitSondertilgungen(CImmobilie& immo, int jahr) {
    return Tilgung(immo, jahr) + immo.sumSondertilgungen(jahr);
}

// `AufwandMonat` takes no year, so it is read after `Aufwand(jahr)` has run for the year in
// question; keep that order. The sign comes from the yearly figure: if that is below 0, an
// `AufwandMonat` of 100 is returned as -100.
CMoney Monatsaufwand(CImmobilie& immo, int jahr) {
    const bool ueberschuss = immo.Aufwand(jahr) < 0;
    return ueberschuss ? -immo.AufwandMonat : immo.AufwandMonat.Value();
}

CMoney MonatsaufwandOhneVK(CImmobilie& immo, int jahr) {
    // A purchase after 15 December would leave no month at all.
    const double monate = jahr == immo.Kauf.Jahr ? std::max(13.0 - immo.Kauf.monat(), 1.0) : 12;
    // In the year of purchase the costs are spread over the months left, in other years over 12. A
    // `monat()` of 10 leaves 13 - 10 = 3 months, so costs of 300 take 100 off the monthly amount.
    // The lower bound of 1 keeps the divisor from reaching 0.
    return Monatsaufwand(immo, jahr) - immo.sumVertrauteKostenN(jahr) / monate;
}

/// A setting hides the monthly amounts up to the year of completion.
template <Jahreswert monatswert>
CMoney SoweitGewuenscht(CImmobilie& immo, int jahr) {
    // The year of completion itself is still hidden: with completion in 2024 the first amount
    // shown is that of 2025.
    return immo.MonatswerteAbFolgejahr && jahr <= immo.DatumFuer(CImmobilie::AbFertigstellung).Jahr
               ? CMoney()
               : monatswert(immo, jahr);
}

// Headings

std::string KopfDenkmal(CImmobilie& immo) {
    return immo.Foerdergebiet ? "AfA §7h EStG Sanierungsgebiet" : "AfA §7i EStG Denkmalschutz";
}

// The furniture is named only if it has a value, is set to count towards the property value and
// `MoebelKP` is off.
std::string KopfObjektwert(CImmobilie& immo) {
    const bool mitMoebeln = immo.Moebel != 0 && immo.MoebelZumObjektwert && !immo.MoebelKP;
    return "möglicher Objektwert" + (mitMoebeln ? " inkl. " + immo.MoebelBezeichnung : "");
}

std::string KopfVerwaltung(CImmobilie& immo) {
    return immo.Mietschutzpolice ? "Verwaltung und Mietschutzpolice" : immo.TextSpalteVerwaltung();
}

std::string Moeglich(const CImmobilie& immo, const std::string& kopf) {
    return immo.DepotSpaltentitelMoeglich ? "mögl. " + kopf : kopf;
}

std::string Depotwert(const CImmobilie& immo, const char* trenner) {
    return "Depotwert" + (immo.IF_Bezeichnung.empty() ? "" : trenner + immo.IF_Bezeichnung);
}

/// The name of the trusted costs in a heading: the user's own, or the plain one. The default text already says
/// "Ohne", which a heading that adds its own "ohne" would repeat.
std::string VKName(const CImmobilie& immo, const char* ohneEigenenNamen) {
    return immo.VKlText.empty() ? ohneEigenenNamen : immo.VKlText;
}

// Falls back to the bare heading when there are no such costs. The word between heading and name
// comes from the property's settings, whereas the HTML variant has a fixed "ohne".
std::string OhneVK(const CImmobilie& immo, const std::string& kopf) {
    return immo.HasVKosten() ? kopf + " " + immo.AufwandMitOhneVK + " " + VKName(immo, "vertraute Kosten") : kopf;
}

// Only the name passes through `HtmlText`; `kopf` goes in as it is and must already be valid
// markup.
std::string HtmlOhneVK(const CImmobilie& immo, const std::string& kopf) {
    return kopf + " ohne <br>\n" + HtmlText(VKName(immo, "vertraute Kosten"));
}

// The titles are keys: they are compared exactly here and also select the property's value column,
// so changing one cuts the column off from callers that use the old text. A title must be unique,
// since the search stops at the first match.
constexpr Jahresspalte jahresspalten[] = {
    {.titel = "AfA", .wert = Von<&CImmobilie::sumAfA>},
    {.titel = "AfA Altbau", .wert = Von<&CImmobilie::afaAltbau>},
    {.titel = "AfA Aussenanlagen", .wert = Von<&CImmobilie::afaAussenanlagen>},
    {.titel = "AfA Denkmalschutz", .wert = AfADenkmalschutz, .pdfKopf = KopfDenkmal},
    {.titel = "AfA Erhaltungsaufwand", .wert = Von<&CImmobilie::afaErhaltungsaufwand>},
    {.titel = "AfA Gewerbeneubau", .wert = Von<&CImmobilie::afaNeubauGewerbe>},
    {.titel = "AfA Neubau", .wert = AfANeubau},
    {.titel = "AfA Sanierung", .wert = Von<&CImmobilie::afaSani>},
    {.titel = "Aufwand p.a.", .wert = Von<&CImmobilie::Aufwand>, .thema = Jahresspalte::Aufwand},
    {.titel = "Aufwand p.a. ohne Vertraute Kosten",
     .wert = Von<&CImmobilie::AufwandOhneVK>,
     .thema = Jahresspalte::Aufwand,
     .pdfKopf = [](CImmobilie& immo) { return OhneVK(immo, "Aufwand p.a."); },
     .htmlKopf = [](CImmobilie& immo) { return HtmlOhneVK(immo, "Aufwand p.a."); }},
    {.titel = "Aufwand p.m.",
     .wert = Monatsaufwand,
     .thema = Jahresspalte::Aufwand,
     .pdfWert = SoweitGewuenscht<Monatsaufwand>},
    {.titel = "Aufwand p.m. ohne Vertraute Kosten",
     .wert = MonatsaufwandOhneVK,
     .thema = Jahresspalte::Aufwand,
     .pdfWert = SoweitGewuenscht<MonatsaufwandOhneVK>,
     .pdfKopf = [](CImmobilie& immo) { return OhneVK(immo, "Aufwand p.m."); },
     .htmlKopf = [](CImmobilie& immo) { return HtmlOhneVK(immo, "Aufwand p.m."); }},
    {.titel = "Beiträge", .wert = Von<&CImmobilie::sumBeitrag>},
    {.titel = "Depotauszahlungen",
     .wert = ImDepot<&CIFJahr::AuszahlungBetrag>,
     .pdfKopf = [](CImmobilie& immo) { return Moeglich(immo, "Depot- auszahlungen"); }},
    {.titel = "Depoteinzahlungen",
     .wert = ImDepot<&CIFJahr::EinzahlungBetrag>,
     .pdfKopf = [](CImmobilie& immo) { return Moeglich(immo, "Depot- einzahlungen"); }},
    {.titel = "Depotwert",
     .wert = ImDepot<&CIFJahr::StandBetrag>,
     .pdfKopf = [](CImmobilie& immo) { return Moeglich(immo, Depotwert(immo, " ")); },
     .htmlKopf = [](CImmobilie& immo) { return HtmlText(Depotwert(immo, "<br>\n")); }},
    {.titel = "Einkommen", .wert = Von<&CImmobilie::sumEinkommen>},
    {.titel = "Einkommen neu", .wert = Von<&CImmobilie::sumNeuEinkommen>},
    {.titel = "Erbpachtzinsen", .wert = Von<&CImmobilie::ErbpachtZinsen>},
    {.titel = "Gewinn / Verlust", .wert = Von<&CImmobilie::GewinnVerlust>},
    {.titel = "Instandhaltung", .wert = Von<&CImmobilie::Instandhaltungsruecklage>},
    {.titel = "Lfd. Ergebnis der Immobilie",
     .wert = LaufendesErgebnis,
     .htmlKopf = [](CImmobilie&) { return std::string("Lfd. Ergebnis<br>\nder Immobilie"); }},
    {.titel = "Mieteinnahmen", .wert = Von<&CImmobilie::Mieteinnahmen>},
    {.titel = "Objektwert", .wert = Von<&CImmobilie::Objektwert>, .pdfKopf = KopfObjektwert},
    {.titel = "Objektwert - Restschuld", .wert = Von<&CImmobilie::ObjektwertMinusRestschuld>},
    {.titel = "Restschuld", .wert = Von<&CImmobilie::sumRestschuld>, .thema = Jahresspalte::Darlehen},
    {.titel = "Steuerersparnis", .wert = Von<&CImmobilie::Steuerersparnis>},
    {.titel = "Steuerlast", .wert = Von<&CImmobilie::sumSteuern>},
    {.titel = "Steuerlast neu", .wert = Von<&CImmobilie::sumNeuSteuern>},
    // Each year's loss holds the one carried in from the year before; the sum adds each year's own result.
    {.titel = "Steuerlicher Verlust", .wert = SteuerlicherVerlust, .summand = Von<&CImmobilie::VerlustausVuV>},
    {.titel = "Tilgung", .wert = Tilgung, .thema = Jahresspalte::Darlehen, .pdfWert = TilgungMitSondertilgungen},
    {.titel = "Vertraute Kosten",
     .wert = Von<&CImmobilie::sumVertrauteKostenN>,
     .pdfKopf = [](CImmobilie& immo) { return VKName(immo, "Vertraute Kosten"); },
     .htmlKopf = [](CImmobilie& immo) { return HtmlText(VKName(immo, "Vertraute Kosten")); }},
    {.titel = "Verwaltung", .wert = Von<&CImmobilie::Verwaltungskosten>, .pdfKopf = KopfVerwaltung},
    {.titel = "Zinsen", .wert = GezahlteZinsen, .thema = Jahresspalte::Darlehen},

    // These stay empty until a caller registers them with `AddTabellenSpalte`.
    {.titel = "Baukindergeld", .wert = Von<&CImmobilie::Baukindergeld>},
    {.titel = "Eigenheimzulage", .wert = Von<&CImmobilie::Eigenheimzulage>},
    {.titel = "Steuern", .wert = Von<&CImmobilie::sumSteuern>},
    {.titel = "Steuern neu", .wert = Von<&CImmobilie::sumNeuSteuern>},
};

/// What is left where amounts cancel out would print as "-0,--".
double OhneRechenrest(double betrag) {
    // The limit matches two decimals: -0.004 becomes 0, while 0.005 is kept and can still round to
    // a cent.
    return std::abs(betrag) < 0.005 ? 0 : betrag;
}

}  // namespace

// The reference stays valid for the whole run, because both the table and the fallback are static.
// An unknown title yields the entry with a null `wert`, which callers must test before calling it.
const Jahresspalte& FindeJahresspalte(std::string_view titel) {
    static constexpr Jahresspalte unbekannt;
    const Jahresspalte* spalte = std::ranges::find(jahresspalten, titel, &Jahresspalte::titel);
    return spalte != std::end(jahresspalten) ? *spalte : unbekannt;
}

// Also true when there are no rows or no columns.
bool Jahreswerte::Leer() const {
    return std::ranges::all_of(zeilen, [](const Zeile& zeile) {
        return std::ranges::all_of(zeile.werte, [](const CMoney& wert) { return wert == 0; });
    });
}

Jahreswerte::Jahreswerte(CImmobilie& immo, const std::vector<Spalte>& spalten, int von, int bis) {
    // The columns ask for the same years' results again; none of them changes the property.
    const VuVJahre::Behalten behalten(immo);
    // The table may begin after the purchase, and losses are carried in from the years before.
    immo.SteuerBerechnenBis(bis);
    // Has to come before the years are computed: the columns belong to the property and outlive
    // this table, so sums of an earlier one would otherwise remain in them.
    immo.ClearITabellenSpalten();

    // A column that is chosen twice is computed, and added to its sum, only once.
    std::vector<CITabellenSpalte*> speicher;
    // One entry for each distinct column, while `speicher` has one for each requested column, null
    // included. Titles A, B, A give two calculations but three values in every row.
    struct Rechnung {
        CITabellenSpalte* ziel;
        Jahreswert wert, summand;
    };
    std::vector<Rechnung> rechnungen;
    for (const Spalte& spalte : spalten) {
        // Null for a column without an amount function or without a value column in the property;
        // it then reads as 0 in all rows and in the sums.
        CITabellenSpalte* ziel = spalte.wert ? immo.GetITabellenSpalte(spalte.titel) : nullptr;
        // The search must precede the `push_back` below, or each column would find itself and
        // nothing would be computed. For a repeated title the first amount function counts.
        if (ziel && std::ranges::find(speicher, ziel) == speicher.end())
            rechnungen.push_back({ziel, spalte.wert, FindeJahresspalte(spalte.titel).summand});
        speicher.push_back(ziel);
    }
    // Copies one field of all columns in the requested order. Small remainders are dropped only in
    // the copy, so the sums still add the unrounded amounts.
    const auto lesen = [&](double CITabellenSpalte::*feld) {
        std::vector<CMoney> betraege;
        for (const CITabellenSpalte* spalte : speicher) betraege.push_back(spalte ? OhneRechenrest(spalte->*feld) : 0);
        return betraege;
    };

    for (int jahr : Jahre(von, bis)) {
        for (const auto& [ziel, wert, summand] : rechnungen) {
            const CMoney betrag = wert(immo, jahr);
            // Two years with losses of 100 each show 100 and 200 if the first is carried over in
            // full; the separate summand makes the sum 200, not 300.
            ziel->SetWert(betrag, summand ? summand(immo, jahr) : betrag);
        }
        // Must be read before the next year overwrites the values.
        zeilen.push_back({jahr, lesen(&CITabellenSpalte::Wert)});
    }
    summen = lesen(&CITabellenSpalte::Summe);
}

// The balance is fetched without a year, so this comparison is what keeps it from counting in
// every year of a table.
CMoney TilgungAusDemFonds(CImmobilie& immo, int jahr) {
    return jahr == immo.Investmentfonds.Fondsende.Jahr ? immo.InvestmentfondsSondertilgungAmEndeDerLaufzeit()
                                                       : CMoney();
}

// `vorsatz` is joined to the caption without a blank and must bring its own.
std::string MietgarantieHinweis(CImmobilie& immo, std::string_view vorsatz, std::string_view posten) {
    const CMoney gebuehr = immo.MietgaNichtFinanz ? immo.Mietgarantiegebuehr(0) : CMoney();
    if (gebuehr == 0) return {};
    return Format("Im Jahr %d fallen EUR %s %s an. Diese sind im %s enthalten.", immo.MietgarantieJahr,
                  gebuehr.Str(CMoney::Dashes), (std::string(vorsatz) + immo.MietGarantieText()).c_str(),
                  std::string(posten).c_str());
}
