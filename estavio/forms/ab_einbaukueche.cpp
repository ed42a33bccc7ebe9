/*
 * Prints the confirmation of a kitchen offer, with the price calculation set between two
 * paragraphs that the property supplies.
 */
#include "estavio/forms/ab_einbaukueche.h"

#include "estavio/property/immobilie.h"

namespace {

// ---- Wording: the two paragraphs are the property's own ----

namespace text {

constexpr char titel[] = "Angebotsbestätigung Einbauküche";
constexpr char nettopreis[] = "Kaufpreis";
constexpr char unterschrift[] = "Unterschrift(en) Angebotsempfänger";

}  // namespace text

}  // namespace

// ---- Layout ----

void CABEinbaukueche::Pdf() {
    PrintAuftrag(720, text::titel, text::unterschrift);
}

void CABEinbaukueche::PrintInhalt() {
    PrintAbsatz(Immobilie->AB_EinbaukuecheText1(), 3);

    const CMoney gesamt = Immobilie->GetKueche();
    // The kitchen price includes the tax, so the net price is divided out. At a rate of 0.19,
    // 11900 splits into 10000 and 1900 tax.
    const CMoney netto = gesamt / (1 + MwStSatz);
    PrintRechnung({.labelX = LeftX + 100, .amountX = LeftX + 270, .gap = 2, .ruleDrop = 2.0 / 3},
                  {{text::nettopreis, netto}}, gesamt - netto, gesamt);
    nl(3);

    ShowParagraph(Immobilie->AB_EinbaukuecheText2(), LeftX, TextAreaWidth() + 20);
    nl(Immobilie->GetErwerberAnzahl() < 2 ? 11 : 8);
}
