#pragma once

#include "estavio/financing/darlehen.h"
#include "estavio/pdf/xpicture.h"
#include "estavio/property/immobild.h"
#include "shared/global.h"
#include "tests/estavio/pages/ergebnisseiten.h"
#include "tests/support/pictures.h"

/// For the pages that sum a calculation up: cover, short view, costs, fund and disclaimer. It starts with the example.
class Uebersichtsseiten : public Ergebnisseiten {
protected:
    void SetUp() override {
        Ergebnisseiten::SetUp();
        Beispiel();
        immobilie->Finanzierungsvorschlag = "Finanzierungsvorschlag";
    }

    /// What a reader sees of an HTML page, with single blanks between the words.
    std::string HtmlWorte(void (CImmobilie::*drucken)(int)) {
        const std::string html = Replaced(Replaced(Html(drucken), "&#x25;", "%"), "&nbsp;", " ");
        std::string text;
        bool imTag = false;
        for (const char c : html.substr(html.find("<body"))) {
            const bool trenner = imTag || c == '<' || c == ' ' || c == '\n' || c == '\t';
            imTag = c == '<' || (imTag && c != '>');
            if (!trenner || !text.ends_with(' ')) text += trenner ? ' ' : c;
        }
        return Replaced(text, "&sup2;", "²");
    }

    template <class Seite>
    void BeideSagen(void (CImmobilie::*drucken)(int), std::initializer_list<const char*> texte) {
        const std::string html = HtmlWorte(drucken), pdf = Pdf<Seite>().FlowingText();
        for (const char* text : texte) {
            EXPECT_THAT(html, ::testing::HasSubstr(text));
            EXPECT_THAT(pdf, ::testing::HasSubstr(text));
        }
    }

    CDarlehen& NeuesDarlehen(const std::string& bank, double brutto) {
        CDarlehen& darlehen = *immobilie->addDarlehen();
        darlehen.Kreditinstitut = bank;
        darlehen.SetBrutto(brutto);
        darlehen.SetNominalProzent(4);
        darlehen.SetTilgungProzent(1);
        darlehen.SetFestschreibung(5);
        return darlehen;
    }

    /// Stores a picture of this size for a kind of page.
    void Bild(unsigned seitenart, int breite, int hoehe) {
        CXPicture bild;
        imaging::Picture inhalt = imaging::Picture::Decode(PlainBitmap(breite, hoehe));
        bild.ImportImage(inhalt);
        CImmoBild().Add(immobilie->ID, seitenart, bild.ID);
    }
};
