#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

#include "estavio/api/page_kinds.h"
#include "estavio/financing/darlehen.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/pdf/xpicture.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobild.h"
#include "shared/global.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/crowded_property.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/html_check.h"
#include "tests/support/pdf_check.h"
#include "tests/support/pictures.h"

/// Prints pages of a property as PDF and as HTML. The test chooses the property.
class SeitenTest : public DatabaseTest {
protected:
    static constexpr const char* boeserText = "<script>x</script> 5%s%n";

    /// Its figures up to 2026 are worked out by hand in the tests of the calculation.
    void Beispiel(int bis = 2039) {
        immobilie = ExampleProperty();
        immobilie->TabellenBis = bis;
    }

    /// Land for 100,000, paid in cash without any fees and without a buyer. It is worth 121,000 at the end of 2026.
    void Grundstueck() {
        immobilie = std::make_unique<CImmobilie>();
        immobilie->Kauf = immobilie->Fertigstellung = immobilie->Bezug = CDatum(1, 1, 2024);
        immobilie->TabellenBis = 2026;
        immobilie->KpGrund = 100'000;
        immobilie->GrunderwerbsteuerAuf = CImmobilie::AufNichts;
        immobilie->NotarProzent = 0;
        immobilie->IndexObjektwert = 10;
    }

    /// Lets the property from 2024 on to the same tenant; a buyer pays 40 % tax on the result.
    void Vermieten(double monatsmiete) {
        immobilie->Wohnflaeche = 80;
        SetMiete(monatsmiete, 0);
        CErwerber& erwerber = *immobilie->addErwerber(exampleOwner);
        erwerber.Anteil = 100;
        erwerber.Steuerdaten.Steuerprogression = 40;
    }

    void SetMiete(double vermietet, double selbstgenutzt) {
        CMietJahr miete;
        miete.Jahr = 2024;
        miete.Objekt = vermietet;
        miete.Objekt_Selbstgenutzt = selbstgenutzt;
        immobilie->Mieten.DeleteAll();
        immobilie->Mieten.AddMietJahr(miete);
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

    /// Also checks that the page is tidy and has as many sheets as it says.
    template <class Seite>
    PdfCheck Pdf() {
        Seite seite;
        seite.Immobilie = immobilie.get();
        PdfCheck pdf = PdfCheck::Of(seite);
        EXPECT_TRUE(pdf.IsTidy());
        EXPECT_EQ(pdf.PageCount(), seite.PageCount());
        return pdf;
    }

    /// A report of these pages with the tax view of `jahr`. It must be tidy and count its pages right.
    PdfCheck Pdf(std::initializer_list<int> kinds, int jahr = 2024) {
        CEstavioPDF report;
        report.Immobilie = immobilie.get();
        report.SchmaleTitellinien = true;
        report.Seiten = kinds;
        report.JahrVon = report.JahrBis = jahr;
        const PdfCheck pdf = PdfCheck::Of(report);
        EXPECT_TRUE(pdf.IsTidy());
        for (int page = 1; page <= pdf.PageCount(); ++page)
            EXPECT_THAT(pdf.Text(page), ::testing::HasSubstr(Format("Seite %d von %d ", page, pdf.PageCount())));
        return pdf;
    }

    template <class... Arguments>
    std::string Html(void (CImmobilie::*drucken)(int, Arguments...), Arguments... arguments) {
        return Printed(drucken, *immobilie, 0, arguments...);
    }

    /// What a reader sees of a page's body, in the form of `PdfCheck::Text`: a line for each table row.
    static std::string Visible(std::string html) {
        html.erase(0, html.find("<body"));
        Replace(html, "\n", " ");
        Replace(html, "\t", " ");
        Replace(html, "</tr>", "\n");
        for (std::size_t tag; (tag = html.find('<')) != html.npos;) html.erase(tag, html.find('>', tag) + 1 - tag);
        html = OhneEntities(html);
        while (Replace(html, "  ", " ") + Replace(html, " \n", "\n") + Replace(html, "\n ", "\n") +
               Replace(html, "\n\n", "\n")) {
        }
        return html;
    }

    /// The same as running text, with a blank for every tag.
    std::string HtmlWorte(void (CImmobilie::*drucken)(int)) {
        const std::string html = Html(drucken);
        return VisibleText(OhneEntities(html.substr(html.find("<body"))));
    }

    template <class Seite>
    void BeideSagen(void (CImmobilie::*drucken)(int), std::initializer_list<const char*> texte) {
        const std::string html = HtmlWorte(drucken), pdf = Pdf<Seite>().FlowingText();
        for (const char* text : texte) {
            EXPECT_THAT(html, ::testing::HasSubstr(text));
            EXPECT_THAT(pdf, ::testing::HasSubstr(text));
        }
    }

    std::unique_ptr<CImmobilie> immobilie;

private:
    static std::string OhneEntities(std::string html) {
        for (const auto& [entity, character] : {std::pair{"&nbsp;", " "}, {"&#x25;", "%"}, {"&sup2;", "²"}})
            Replace(html, entity, character);
        return html;
    }
};

/// Starts with the example, which a test may change first.
class BeispielseitenTest : public SeitenTest {
protected:
    void SetUp() override {
        SeitenTest::SetUp();
        Beispiel();
        immobilie->Finanzierungsvorschlag = "Finanzierungsvorschlag";
    }
};
