/*
 * Prints the terms of business on one page in two columns of small type, with a heading above and
 * a closing line below. The paper and page number are chosen before the page header is drawn, and
 * each section continues at the position where the one before it ended.
 */
#include "estavio/forms/agb_seite.h"

#include "estavio/forms/agb_texte.h"
#include "shared/global.h"

namespace {

constexpr float leftColumnX = 30;
constexpr float rightColumnX = 300;
constexpr float columnWidth = 255;
constexpr float columnTopY = 660;
constexpr float textSize = 6;

}  // namespace

void CAGBSeite::Pdf() {
    RightX = PageWidth - LeftX;
    ChooseBriefpapier();
    PageCounter = 2;  // The terms are never a first page.
    PdfPageHeader();
    Textfarbe("808080");
    UseFont(FontBold, 14);
    ShowBoxed(AGBTitel(), LeftX, 700, TextAreaWidth(), "center", "");

    X = leftColumnX;
    Y = columnTopY;
    for (const AGBAbschnitt& abschnitt : AGBAbschnitte()) PrintAbschnitt(abschnitt);

    nl(2);
    UseFont(FontNormal, 8);
    ShowParagraph(AGBSchlusszeile(), leftColumnX, columnWidth);
    PdfLib->end_page();
}

void CAGBSeite::ChooseBriefpapier() {
    BriefpapierOn = true;
    CGlobal settings;
    if (Briefpapier.empty()) Briefpapier = settings.GetText("STAMMDATEN Briefpapier");
    if (Briefpapier2.empty()) Briefpapier2 = settings.GetText("STAMMDATEN Briefpapier 2te Seite");
    // Without a paper for the first page the base would draw none on any.
    if (Briefpapier.empty()) Briefpapier = Briefpapier2;
}

void CAGBSeite::PrintAbschnitt(const AGBAbschnitt& abschnitt) {
    // An empty title marks the change of column: the section's text goes to the top of the right
    // one, without a heading. Sections after it stay there, since they keep the current X.
    if (abschnitt.titel.empty()) {
        X = rightColumnX;
        Y = columnTopY;
    } else {
        UseFont(FontBold, textSize);
        ShowParagraph(abschnitt.titel, X, columnWidth);
        nl(0.7f);
    }
    UseFont(FontNormal, textSize);
    ShowParagraph(abschnitt.text, X, columnWidth, "justify");
    nl(2);
}
