#pragma once

#include "estavio/property/erwerber.h"
#include "platform/desktop/output.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/pdf_check.h"

/// For the pages that show where a forecast ends: charts, who pays what, and asset growth.
class Ergebnisseiten : public DatabaseTest {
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

    std::string Html(void (CImmobilie::*drucken)(int)) {
        const output::Capture html;
        (immobilie.get()->*drucken)(0);
        return html.Text();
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

    /// The paths in the image tags of a page.
    static std::vector<std::string> Bilder(const std::string& html) {
        constexpr std::string_view tag = "<img src=\"";
        std::vector<std::string> pfade;
        for (std::size_t at = html.find(tag); at != html.npos; at = html.find(tag, at)) {
            at += tag.size();
            pfade.push_back(html.substr(at, html.find('"', at) - at));
        }
        return pfade;
    }

    std::unique_ptr<CImmobilie> immobilie;
};
