/*
 * Turns each derivation of a depreciation base into a block: title, items, a rule, the result and
 * a double rule. `Pdf` and `PageCount` ask the same question first, so a page that is not printed
 * is not counted either.
 */
#include "estavio/pages/bemessungsgrundlagen.h"

#include "estavio/api/page_kinds.h"
#include "estavio/pages/herleitung.h"
#include "estavio/property/immobilie.h"

CBemessungsgrundlagen::CBemessungsgrundlagen()
    : CBlockSeite({.seitenart = page_kind::Bemessungsgrundlagen, .zeilenhoehe = 16, .unterKopf = 48}) {}

bool CBemessungsgrundlagen::HatInhalt() const {
    // The price is tested first, so without one no derivation is worked out.
    return Immobilie->KaufpreisNurObjekt() != 0 && !Herleitungen(*Immobilie, Berichtsform::Pdf).empty();
}

void CBemessungsgrundlagen::Pdf() {
    if (HatInhalt()) CBlockSeite::Pdf();
}

int CBemessungsgrundlagen::PageCount() {
    return HatInhalt() ? CBlockSeite::PageCount() : 0;
}

CBlockSeite::Abschnitte CBemessungsgrundlagen::Inhalt() {
    Abschnitte inhalt;
    for (const auto& [titel, posten, ergebnis] : Herleitungen(*Immobilie, Berichtsform::Pdf)) {
        PDFBlock block(this);
        block.AddTitle(titel);
        for (const auto& [text, betrag] : posten) block.AddRow(text, betrag);
        block.AddMoneyLine();
        block.AddRow(ergebnis.text, ergebnis.betrag);
        block.AddMoneyDoubleLine();
        // A full sheet has no spare room to keep the next title off the double rule.
        block.AddBlankRow(1);
        // The block is moved away here; the next pass starts a new one.
        Anfuegen(inhalt, std::move(block), PDFBLOCK_TOP);
    }
    return inhalt;
}
