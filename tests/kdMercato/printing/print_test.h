#pragma once

#include <string>

#include "tests/support/pdf_check.h"
#include "tests/support/trade_test.h"

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

class PrintTest : public TradeTest {
protected:
    /// Prints a document, which must be valid, with every word on the paper and clear of the others.
    static PdfCheck Print(CPDF& document) {
        PdfCheck pdf = PdfCheck::Of(document);
        EXPECT_TRUE(pdf.IsValid());
        EXPECT_TRUE(pdf.IsTidy());
        return pdf;
    }

    static int Count(std::string text, const std::string& part) { return Replace(text, part, ""); }

    /// A text of this many words "Wort", which can be counted on the pages.
    static std::string Words(int count) {
        std::string text = "Wort";
        while (--count > 0) text += " Wort";
        return text;
    }

    /// Each of the first `pages` pages has the text.
    static void ExpectOnPages(const PdfCheck& pdf, int pages, const std::string& text) {
        for (int page = 1; page <= pages; ++page) EXPECT_THAT(pdf.Text(page), HasSubstr(text)) << "page " << page;
    }
};
