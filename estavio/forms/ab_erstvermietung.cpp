/*
 * Prints the order for a first letting and works out its fee. The fee is a number of monthly rents
 * for the flat and for its rented parking spaces, plus tax. The body lists the services, then the
 * fee between its two sentences, then the price note and the client's decision.
 */
#include "estavio/forms/ab_erstvermietung.h"

#include "estavio/property/immobilie.h"

namespace {

// ---- Wording ----

namespace text {

constexpr char titel[] = "Auftragsbestätigung Erstvermietung";
constexpr char leistungenIntro[] = "Folgende Leistungen werden von den noch zu benennenden Maklern erbracht";
constexpr const char* leistungen[] = {
    "Bewerbung der zu vermietenden Wohneinheit",
    "Besichtigung mit Mietinteressenten",
    "Einholung aller relevanten Unterlagen, wie z.B. Selbstauskunft, Einkommensnachweis, "
    "Mietschuldenfreiheitsbescheinigung, Schufa-Auskunft, etc.",
};
constexpr char kostenIntro[] = "Die Kosten für diese Leistungen betragen";
constexpr char kostenSchluss[] = "und sind vom Auftraggeber und späteren Eigentümer zu tragen.";
constexpr char preishinweis[] = "(Die Preise beziehen sich auf die kalkulierte Miete in der Berechnung.)";
constexpr char wunsch[] = "Der/die Unterzeichnende/n wünscht/wünschen die Erstvermietung durch einen Makler vor Ort.";

std::string Monatsmieten(const CMoney& anzahl, const std::string& wofuer) {
    // Only exactly 1 takes the singular; 0 and fractions such as 1.5 take the plural.
    return CFormular::WertOderLinie(anzahl.ShortText(), 4) +
           (anzahl == 1 ? " Monatskaltmiete " : " Monatskaltmieten ") + wofuer;
}

}  // namespace text

}  // namespace

// ---- Layout ----

void CABErstvermietung::Pdf() {
    PrintAuftrag(Immobilie->GetErwerberAnzahl() > 1 ? 760 : 720, text::titel);
}

void CABErstvermietung::PrintInhalt() {
    PrintLeistungen(text::leistungenIntro, text::leistungen);
    PrintAbsatz(text::kostenIntro, 1.5);
    PrintGebuehr();
    PrintAbsatz(text::kostenSchluss, 1);
    UseSmallFont();
    PrintAbsatz(text::preishinweis, 3);
    PrintEntscheidung(text::wunsch);
}

void CABErstvermietung::PrintGebuehr() {
    CImmobilie& immo = *Immobilie;
    const CMoney& monate = immo.MietgarantieMonate;
    // The rents are those of the year in which the flat can be occupied, not of the current year.
    const int bezugsjahr = immo.DatumFuer(CImmobilie::AbBezug).Jahr;
    const CMietJahr& miete = immo.GetMietJahr(bezugsjahr);
    const CMoney monatsmiete = immo.Mieten.GetJahresMieteWohnung(bezugsjahr, &immo) / 12;
    const double wohnung = monatsmiete.Value() * monate.Value();
    const double parken = (immo.GetAnzahlGarageVermietet() * miete.ProGarage +
                           immo.GetAnzahlStellplatzVermietet() * miete.ProStellplatz) *
                          monate;
    // With 2 months, a flat at 600 and one garage at 50, the net sums are 1200 and 100. A rate of
    // 0.19 adds 247 tax, which makes 1547.
    const double mwst = (wohnung + parken) * MwStSatz;

    // Without the number of months the fee is filled in by hand, from the rent that the calculation knows.
    std::vector<Posten> netto = {{text::Monatsmieten(monate, "Wohnung") +
                                      (monate == 0 && monatsmiete != 0 ? " zu je " + monatsmiete.Text() + " EUR" : ""),
                                  wohnung}};
    // The parking row is left out when no space is rented, but also when the number of months is
    // 0, because the product is then 0 too. The row for the flat is printed in either case.
    if (parken != 0) netto.push_back({text::Monatsmieten(monate, immo.TextGaragenStellplaetze()), parken});
    PrintRechnung({.labelX = LeftX + 50, .amountX = LeftX + 370, .gap = 1.5, .ruleDrop = 1.0 / 3}, netto, mwst,
                  wohnung + parken + mwst);
    nl(1.5);
}
