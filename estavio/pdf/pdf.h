#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pdfkit/pdfkit.h"

class CDatum;
class CMoney;

/// How a line of text lies on its x.
enum PDFAlign { PDF_LEFT = 0, PDF_RIGHT = 1, PDF_CENTER = 2 };

/// One column of a table. It prints the first variable that is bound, as it stands when the row is printed.
struct PDFCol {
    /// The `MoneyStyle` that drops trailing zeros.
    static constexpr int ShortMoney = 7;

    float X = 0;      ///< Left edge, right edge or centre, by `Align`; always the left edge of a wrapped text.
    float Width = 0;  ///< Where a bound text wraps; 0 keeps it on one line.
    std::string Title;
    int Align = PDF_LEFT;
    int Decimals = 2;
    int MoneyStyle = 0;
    bool ZeroShown = false;  ///< A bound amount of zero prints as such, not as an empty cell.
    CMoney* MoneyValue = nullptr;
    CDatum* DateValue = nullptr;
    int* IntValue = nullptr;
    std::string* TextValue = nullptr;
    std::string FixedText;  ///< Printed when nothing is bound.
};

/// Base of every printed document. Set its members, then call one of the three outputs; they call
/// `PdfDocumentHeader`, `Pdf` and `PdfDocumentFooter`, and only meanwhile may anything be drawn or measured.
/// Lengths are points from the lower left corner of the page, so the cursor moves down by lowering `Y`.
class CPDF {
public:
    static constexpr float A4Width = 595;
    static constexpr float A4Height = 842;
    static constexpr float InitialLowestY = 812;
    /// Fonts and line heights that are shrunk to make something fit stop here.
    static constexpr float SmallestSize = 1;
    /// Text that a customer must read wraps onto further lines rather than shrink below this size.
    static constexpr float SmallestReadableSize = 7;

    PDFlib* PdfLib = nullptr;  ///< Null outside an output.
    std::vector<PDFCol> Cols;
    std::string Title;
    std::string Author;
    float PageWidth = A4Width;
    float PageHeight = A4Height;
    float LeftX = 75;
    float RightX = 545;
    float BottomY = 60;  ///< Of the footer line.
    float LineHeight = 10;
    float FontSize = 10;
    float X = 75;
    float Y = 700;
    int FontNormal = -1;
    int FontBold = -1;
    int FontBoldOblique = -1;
    int FontTimes = -1;
    int FontTimesBold = -1;
    int FontTimesBoldItalic = -1;
    bool BriefpapierOn = false;
    bool PrintedByOn = true;
    /// The texts may carry the HTML marks that `PdfText` converts: every text that prints or is measured here is
    /// converted first. Report pages and forms turn it on, since the texts of a property are shared with HTML pages.
    bool HtmlMarken = false;
    std::string Briefpapier;        ///< The letterhead picture of the first page.
    std::string Briefpapier2;       ///< That of all later pages.
    std::string SearchPath;         ///< The folder of the two font files.
    std::string ArialErsatz;        ///< A TrueType file to use instead of Helvetica.
    std::string ArialBoldErsatz;    ///< Its bold face; without one the normal face is thickened.
    std::string Unterschriftsbild;  ///< The signature picture; the installation's when empty.
    /// Receives a document that was made without a file name; it goes to standard output when this is empty.
    std::function<void(const char* bytes, long length)> OutputCallback;
    struct {
        long red = 0, green = 0, blue = 0;
    } Backgroundcolor;
    PDFCol Col;                      ///< The column being defined for `AddCol`.
    int PageCounter = 0;             ///< Pages begun in this output.
    float LowestY = InitialLowestY;  ///< The lowest baseline of boxed text; drawing never raises it.
    std::string FileName;            ///< Of the last file, without its folder.

    CPDF() = default;
    CPDF(const CPDF&) = default;
    CPDF& operator=(const CPDF&) = default;
    virtual ~CPDF() = default;

    // Output (pdf_output.cpp)

    /// Writes `name` + ".pdf", into the temporary folder when it names no other, and as "name_1.pdf" up to
    /// "name_100.pdf" while the file cannot be written. An empty name hands the document to `OutputCallback`.
    /// A failure is shown to the user and leaves no file. Also false when `open` is set and the file cannot be shown.
    bool MakePdfFile(const char* name, bool open);
    /// Like `MakePdfFile`, but a document without a name is discarded.
    bool NewMakePdfFile(const char* name, bool open);
    /// Writes the document to standard output as an HTTP response, a download when `filename` is not empty.
    /// A failure is sent as the response instead, and gives false.
    bool InternetOutput(const std::string& filename);

    // Document and pages (pdf.cpp)

    /// The body; here one empty page.
    virtual void Pdf();
    /// Sets the document information and loads the fonts.
    virtual void PdfDocumentHeader();
    virtual void PdfDocumentFooter() {}
    /// Begins a page in the normal font, on the letterhead. The cursor stays.
    virtual void PdfPageHeader();
    /// Prints the "printed by" line, linked to `link` or else to the maker, and ends the page.
    virtual void PdfPageFooter(const char* link);
    /// Moves down `n` lines and returns the new `Y`.
    virtual float nl(float n);

    /// Lets this object draw into the running output of `other`, with its three Helvetica handles and its page count.
    void Assign(CPDF* other);
    /// Draws the letterhead of the current page if it is on. A `file` becomes `Briefpapier` first.
    void PrintBriefpapier(const std::string& file);
    void SetBackgroundcolor(long r, long g, long b) { Backgroundcolor = {r, g, b}; }

    // Text (pdf_text.cpp). All of it prints in the current font.

    void UseFont(int font, float size) { PdfLib->setfont(font, size); }
    void UseFont(int font) { UseFont(font, FontSize); }
    float CurrentFontSize() const;

    /// One line on the baseline `y`, or on that of the cursor.
    void ShowLine(std::string_view text, float x, float y, int align);
    void ShowLeft(std::string_view text, float x) { ShowLine(text, x, Y, PDF_LEFT); }
    void ShowRight(std::string_view text, float x) { ShowLine(text, x, Y, PDF_RIGHT); }
    void ShowCentered(std::string_view text, float x) { ShowLine(text, x, Y, PDF_CENTER); }
    /// `ShowLine` in a smaller font where the line would be wider than `width`.
    void ShowFitted(std::string_view text, float x, float y, float width, int align = PDF_LEFT);
    /// `ShowFitted`, but a text that would have to shrink below `smallest` wraps onto further lines, at the largest
    /// size that needs no more lines, and as far apart as `LineHeight` (or the font size, if larger) shrunk with it.
    /// Breaks as `WrapLines`; `x` is the left edge, or the right one for `PDF_RIGHT`. Returns how far the last line
    /// stands below `y`.
    float ShowWrapped(std::string_view text, float x, float y, float width, float smallest = SmallestReadableSize,
                      int align = PDF_LEFT);
    /// What `ShowWrapped` would return, without printing.
    float DepthWhenWrapped(std::string_view text, float width, float smallest = SmallestReadableSize) const;
    /// The lines of a text that wraps at `width` in the kit's current font. It breaks at line feeds and blanks, and
    /// after the hyphens of a word where that is needed ("Schmidt-" / "Württemberg"). A word that no line can hold is
    /// broken at the edge with a hyphen, leaving three letters at least for its last line ("Rentenversiche-" / "rung").
    /// Even an empty text has a line.
    static std::vector<std::string> WrapLines(const PDFlib& kit, std::string_view text, double width);

    /// Wraps the text to `width`, its first baseline at `y` and the next ones a font size apart; the font shrinks
    /// until the longest word fits, but not below `SmallestReadableSize` (nor below the current size, if smaller). A
    /// word still too wide is broken at the edge as `WrapLines` breaks it. Lowers `LowestY` to the last baseline and
    /// leaves `Y` alone. `align` is "left", "right", "center" or "justify"; the `mode` "blind" draws nothing.
    void ShowBoxed(std::string_view text, float x, float y, float width, const char* align, const char* mode);
    /// Prints the lines that fit into `height`, but at least one, and returns the rest of the text.
    std::string ShowBoxed(std::string_view text, float x, float y, float width, float height, const char* align,
                          const char* mode);
    /// `ShowBoxed` at the cursor, which moves to the last line of this text.
    void ShowParagraph(std::string_view text, float x, float width, const char* align = "left");
    /// The height of the box that `ShowBoxed` would fill.
    float GetHeightWhenShowBoxed(std::string_view text, float x, float y, float width, const char* align);
    /// Prints as many characters as fit into the box, even a part of a word, and returns the rest.
    std::string ClipText(std::string_view text, float x, float y, float width, float height, const char* align,
                         const char* mode);
    /// The text between the first `s1` from `pos` on and the next `s2`, to which `pos` moves. Empty, with `pos`
    /// unchanged, when either is missing.
    static std::string ExtractTextBetweenS1AndS2(std::string_view text, std::string_view s1, std::string_view s2,
                                                 int& pos);
    float GetLowestY() const { return LowestY; }

    // Tables (pdf_table.cpp)

    /// These append `Col` to `Cols`, with a fixed text or bound to a variable that must outlive the table.
    void AddCol(const char* text);
    void AddCol(CMoney& value);
    void AddCol(CDatum& value);
    void AddCol(std::string& value);
    void AddCol(int& value);
    /// The headings, with a rule below them unless `linewidth` is 0; moves one line down.
    void PdfTableTitle(float linewidth, int = 0);
    /// How far `PdfTableRow` would move the cursor. Sets `LowestY` to `Y`.
    float PdfTableRowHeight();
    void PdfTableRow();
    /// One cell standing on the cursor, which moves to its right. Without `fill` it has no background and no border.
    void PrintTableCell(std::string_view text, float width, float height, float inset, std::string_view align,
                        std::string_view fill, std::string_view border, std::string_view textcolour);

    // Lines, colours and pictures (pdf_drawing.cpp). A line width or colour that is set stays set.
    // Colours are "rrggbb" in hexadecimal, or three numbers from 0 to 255.

    void Textfarbe(std::string_view rrggbb);
    void SetTextfarbe(long r, long g, long b);
    void Linienfarbe(std::string_view rrggbb);
    void Linienfarbe(long r, long g, long b);
    /// Sets the colour of text, areas and lines at once.
    void UseColor(long r, long g, long b);
    /// The same from red + 256 * green + 65536 * blue.
    void UseColor(unsigned long color);
    void UseBlack() { UseColor(0, 0, 0); }

    /// A line in the current width and colour.
    void StrokeLine(float x1, float y1, float x2, float y2);
    /// A horizontal line in the current colour.
    void Rule(float x1, float x2, float y, float width);
    /// A rectangle from its lower left corner, filled and framed in the current colours.
    void FillBox(float x, float y, float w, float h);
    void Linie(float x1, float y1, float x2, float y2, float width, std::string_view colour);
    /// Half a font size below the cursor.
    void LinieWaagrecht(float x1, float x2, float width, std::string_view colour);
    void Rechteck(float x, float y, float w, float h, float width, std::string_view colour);
    /// A box of three quarters of the font size with its label.
    void Checkbox(float x, float y, std::string_view text, bool ticked, double linewidth);
    /// An empty box of the font size.
    void Checkbox(float x, float y);

    /// The kit's handle for the bytes of a picture file; negative when they are none.
    int LoadPicture(std::string_view bytes);
    /// Scales a loaded picture into a box, keeping its proportions: centred, or with `position` 100 at the upper right.
    void FitPicture(int image, float x, float y, float w, float h, int position = 50);
    /// Scales a picture file of the kit's `type` to the whole page; nothing when it cannot be loaded.
    void PrintPagePicture(const std::string& file, const char* type);
    /// The signature picture, standing on the cursor.
    void PrintUnterschrift();
    /// The signature picture at the lower left of a box, shrunk into it if it is larger, keeping its proportions.
    void PrintUnterschrift(float x, float y, float width, float height);

protected:
    /// Makes Helvetica the normal and the bold font.
    void LoadArial();
    /// Names the maker and its telephone number as the document's author.
    void SetMakerAsAuthor();
    /// "printed by kandora" with its link, at the right end of the cursor's line. Leaves the font at 8 pt.
    void PrintPrintedBy(const char* link);
    /// Fills the page with `Backgroundcolor`.
    void Briefpapierfarbe();
    /// Squared paper, from the cursor to the right and down.
    void Karos(int cols, int rows, std::string_view colour);
    void SetLowestY(float y);
    float HCenter() const { return LeftX + (RightX - LeftX) / 2; }
    float TextAreaWidth() const { return RightX - LeftX; }

private:
    /// The lines of a text as `ShowWrapped` sets them, at their font size and distance.
    struct Umbruch {
        std::vector<std::string> lines;
        double size = 0;
        float distance = 0;
    };

    using Delivery = std::function<bool(std::string_view document)>;

    bool WriteFileOrDeliver(const char* name, bool open, const Delivery& deliver);
    void WriteDocument(PDFlib& kit);
    bool LoadArialErsatz();
    float PrintBox(std::string_view text, float x, float y, float width, const char* align, const char* mode);
    /// `text` as it prints: converted by `PdfText` when `HtmlMarken` is on; a `line` has no line feed.
    std::string Printable(std::string_view text, bool line = false) const;
    Umbruch Umbrechen(std::string_view text, float width, float smallest) const;
    void PrintCell(const PDFCol& column);
    void FitUnterschrift(float x, float y, const std::string& options);
};
