#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A word as a reader sees it, in points from the lower left corner of its page.
struct PdfWord {
    std::string text;
    double left = 0, right = 0, bottom = 0, top = 0;

    /// These two are exact for Helvetica.
    double FontSize() const { return (top - bottom) / 0.925; }
    double Baseline() const { return bottom + 0.207 * FontSize(); }
};

/// A picture as it lies on its page, in points from the lower left corner.
struct PdfPicture {
    double left = 0, right = 0, bottom = 0, top = 0;
    int wordsBefore = 0;  ///< How many of the page's words were printed before it, and lie under it.
};

/// A written PDF document, as qpdf and poppler see it. Pages count from 1; all texts are Windows-1252.
/// With PDF_CHECK_KEEP set to a folder, every document is also left there under the name of its test.
class PdfCheck {
public:
    struct Page {
        double width = 0, height = 0;
        std::vector<PdfWord> words;        ///< In the order in which they were printed, those off the paper included.
        std::vector<PdfPicture> pictures;  ///< In the order in which they were placed.
    };

    explicit PdfCheck(std::string bytes);
    static PdfCheck FromFile(const std::string& path);
    /// Writes a `CPDF` to memory.
    template <class Document>
    static PdfCheck Of(Document& document) {
        std::string bytes;
        document.OutputCallback = [&bytes](const char* data, long length) { bytes.assign(data, length); };
        EXPECT_TRUE(document.MakePdfFile("", false));
        document.OutputCallback = nullptr;
        return PdfCheck(std::move(bytes));
    }

    /// `qpdf --check` finds nothing to complain about.
    ::testing::AssertionResult IsValid() const;
    /// Every word lies on the paper, none overlaps another, except lines of underscores to write on, and no picture
    /// covers a word that was printed before it.
    ::testing::AssertionResult IsTidy() const;

    int PageCount() const { return static_cast<int>(Pages().size()); }
    const Page& GetPage(int page) const { return Pages().at(page - 1); }
    /// The text of a page, or of all for 0, line by line from the top, with single blanks between words and columns.
    std::string Text(int page = 0) const;
    /// `Text` with blanks for its line feeds, to look for sentences that may be wrapped.
    std::string FlowingText(int page = 0) const;
    /// The first word on the page that equals `text`; the test fails without one.
    PdfWord Word(const std::string& text, int page = 1) const;
    /// The words of a page, in the order printed, whose left edge lies from `left` to before `right` and whose baseline
    /// lies from above `bottom` up to `top`.
    std::vector<PdfWord> WordsIn(int page, double left, double right, double bottom, double top) const;
    /// Words joined with blanks as a reader reads a wrapped text: a word that ends its line with a hyphen joins the
    /// first word of the next line without one.
    static std::string Joined(const std::vector<PdfWord>& words);
    /// The drawing operators of a page, such as "75 697 m\n520 697 l\nS\n".
    std::string Operators(int page = 1) const;
    /// What a program prints for the document, whose path replaces the argument "FILE": `Run({"pdfinfo", "FILE"})`.
    std::string Run(std::vector<std::string> command) const;
    const std::string& Bytes() const { return bytes_; }

private:
    const std::vector<Page>& Pages() const;

    std::string bytes_;
    mutable std::vector<Page> pages_;
    mutable std::vector<std::string> texts_;
};
