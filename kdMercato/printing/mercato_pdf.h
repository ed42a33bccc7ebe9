#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "estavio/pdf/pdf.h"

struct Artikeldaten;
class CAdresse;

/// Base of everything that the trade module prints: the elements its pages share, and text that runs over pages.
class CMercatoPDF : public CPDF {
protected:
    static constexpr float SmallSize = 8;
    static constexpr float TitleSize = 16;
    /// Where the head of a page begins, below that of the letter paper.
    static constexpr float HeadY = 680;
    /// Where the totals of a business document begin.
    static constexpr float TotalsY = 230;
    /// The lowest line of its closing text.
    static constexpr float ClosingBottomY = 60;
    /// The middle of the quantity and the left edge of the designation, from the left edge of the reference.
    static constexpr float MengeOffset = 129;
    static constexpr float TextOffset = 150;

    // Pages

    /// Without a database the output fails: the document would lack its rows.
    void PdfDocumentHeader() override;
    /// Starts from page 1, without a table.
    void BeginDocument();
    /// Ends the page and begins the next.
    virtual void PdfNextPage() = 0;
    /// `PdfNextPage`, and the column titles again while a table is open.
    void BreakPage();
    /// Breaks the page unless `depth` more points stay above `bottom`. What no page could hold starts where it is.
    void KeepTogether(float depth, float bottom);
    /// Ends the page with the maker's line at its usual place, or below a text that has taken that place.
    /// `pageNumber` is centred on the same line.
    void EndBusinessPage(const std::string& pageNumber = {});
    /// How many pages `print` begins, counted by printing into a document that is thrown away. The writer's own
    /// state is as before afterwards; what `print` changes in a subclass stays changed.
    int CountPages(const std::function<void()>& print);
    /// "Seite 2 / 3".
    static std::string SeiteVon(int seite, int seiten);
    /// The same for a document of more than one sheet; a single sheet needs no number.
    static std::string SeiteVonMehreren(int seite, int seiten) { return seiten > 1 ? SeiteVon(seite, seiten) : ""; }

    // Wrapped text

    /// How far the last line of the text stands below its first.
    float WrappedDepth(const std::string& text, float width, int font, float size);
    /// Wraps a text from `Y` down, on further pages where it would pass `bottom`. `Y` ends on its last line.
    void FlowText(std::string text, float x, float width, int font, float size, float bottom);
    /// A text across the page and the gap below it; nothing for an empty one.
    void PdfAbsatz(const std::string& text, int font, float bottom);

    // Tables

    /// A bound amount of zero prints as such: an empty cell would look like a line that was left out.
    template <class Value>
    void AddColumn(const std::string& title, Value& value, float x, int align = PDF_LEFT, float width = 0) {
        Col = {.X = x, .Width = width, .Title = title, .Align = align, .ZeroShown = true};
        AddCol(value);
    }
    /// Reference, quantity and designation, from `x` on.
    void AddArtikelColumns(Artikeldaten& artikel, float x, float textWidth);
    /// A blank column, which draws the rule under the titles out to the right edge.
    void AddEdgeColumn() { AddColumn(" ", " ", RightX, PDF_RIGHT); }
    /// Prints the column titles, now and on each further page.
    void BeginTable(float ruleWidth = 1);
    void EndTable() { titleRule_ = 0; }
    bool InTable() const { return titleRule_ != 0; }
    /// The bound values, the quantity, a smaller text below the designation, and the gap to the next row.
    void PdfArtikelRow(const std::string& menge, const std::string& text, float bottom);
    /// How far the last line of that row stands below its first.
    float ArtikelRowDepth(const std::string& text);
    float RowGap() const { return 1.5f * LineHeight; }

    // Heads and totals

    /// A small label and its value at the right of the line at `Y` (`CEstavioPDF::PrintVermerk`). Returns how far
    /// the value's last line stands below `Y`.
    float PdfInfo(const char* label, const std::string& value);
    /// The clerk and the customer number; `Y` is `HeadY` afterwards.
    void PdfBearbeiterUndKunde(unsigned idUser, const std::string& kundennummer);
    /// The recipient's address block in the window of an envelope (`CEstavioPDF::AdrPDFFenster`); `Y` ends below
    /// it. Tells the user what it leaves out, once for the document.
    void PdfAnschrift(CAdresse& adresse);
    /// The title at the left, the date at the right with a small note before it, and the rule below them.
    void PdfTitle(const std::string& title, const std::string& date, const std::string& note = {});
    /// On the line at `Y`.
    void PdfGesamtmenge(const std::string& menge);
    /// One line of the totals; then one line down.
    void PdfSumme(const std::string& label, const CMoney& betrag);
    /// The VAT line, which names its rate ("MwSt. 19 %"), a rule, and the gross total.
    void PdfMwStUndBrutto(double prozent, const CMoney& netto, const CMoney& mwst);
    void PdfUntertext(const std::string& text);

    // Rules and bands in the house colour

    void BlueRule(float left, float right, float y, float width);
    /// The rule across the page above the line at `Y`; then one line down.
    void PdfRule();
    /// A band with a round right end. Text is white until `UseBlack`.
    void PdfBand(float left, float right, float y);
    /// The foot of a list: a band with the page number in the current font, and the maker's line.
    void PdfFooterBand(float left, float right, int page);
    /// An article number as a column `width` wide prints it in the current font, its lines parted by line feeds: a
    /// word wider than the column is broken into lines that fit it, after a hyphen, slash or point where one fits,
    /// else between two characters, so that a long number keeps its size instead of shrinking. No character is added,
    /// since a hyphen would read as part of the number.
    std::string ReferenzZeilen(std::string_view nummer, float width) const;

private:
    void PdfColumnTitles();
    void PdfMenge(const std::string& menge);
    void PdfPrintedBy(float right, float y);
    float TextSize() const { return FontSize - 2; }

    float titleRule_ = 0;                    ///< The width of the rule under the column titles; 0 outside a table.
    const Artikeldaten* artikel_ = nullptr;  ///< What the columns are bound to.
    /// The article number of the row as its column prints it (`ReferenzZeilen`).
    std::string referenz_;
    float artikelX_ = 0;
    float textWidth_ = 0;
    bool probedruck_ = false;  ///< While `CountPages` prints into a document that is thrown away.
};
