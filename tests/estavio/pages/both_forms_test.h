#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

#include "estavio/api/page_kinds.h"
#include "estavio/pdf/estavio_pdf.h"
#include "platform/desktop/output.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/crowded_property.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/pdf_check.h"

/// Prints pages of the example property, which a test may change first, as PDF and as HTML.
class BothFormsTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        immo = ExampleProperty();
    }

    /// A report of these pages with the tax view of `jahr`. It must be tidy and count its pages right.
    PdfCheck Pdf(std::initializer_list<int> kinds, int jahr = 2024) {
        CEstavioPDF report;
        report.Immobilie = immo.get();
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
    std::string Html(void (CImmobilie::*page)(int, Arguments...), Arguments... arguments) {
        const output::Capture capture;
        ((*immo).*page)(0, arguments...);
        return capture.Text();
    }

    /// What a reader sees of a page's body, in the form of `PdfCheck::Text`: a line for each table row.
    static std::string Visible(std::string html) {
        html.erase(0, html.find("<body"));
        Replace(html, "\n", " ");
        Replace(html, "\t", " ");
        Replace(html, "</tr>", "\n");
        for (std::size_t tag; (tag = html.find('<')) != html.npos;) html.erase(tag, html.find('>', tag) + 1 - tag);
        for (const auto& [entity, character] : {std::pair{"&nbsp;", " "}, {"&#x25;", "%"}, {"&sup2;", "²"}})
            Replace(html, entity, character);
        while (Replace(html, "  ", " ") + Replace(html, " \n", "\n") + Replace(html, "\n ", "\n") +
               Replace(html, "\n\n", "\n")) {
        }
        return html;
    }

    std::unique_ptr<CImmobilie> immo;
};
