#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "estavio/pdf/immotabellenspalte.h"
#include "estavio/pdf/pdf.h"

class CAdresse;
class CImmobilie;
class CImmoTabelle;

/// The base of every page of the calculation report, and the report itself: the root, which makes the page objects,
/// attaches them to its document and lets them print. A page can also be written alone, without a root.
class CEstavioPDF : public CPDF {
public:
    /// Keeps a page attached to a report for a scope. A page that outlives the output, such as a loan, must not be
    /// left pointing to the report.
    class Attachment {
    public:
        Attachment(CEstavioPDF& page, CEstavioPDF& root) : page_(page) { page_.Assign(&root); }
        Attachment(const Attachment&) = delete;
        ~Attachment() { page_.Detach(); }

    private:
        CEstavioPDF& page_;
    };

    std::string Hintergrundbild;           ///< A JPEG file behind every page.
    std::string DeckblattHintergrundbild;  ///< One behind the cover instead.
    std::string Programmpfad;              ///< The folder, with its closing "/", that holds the fixed pictures.
    std::vector<int> Seiten;               ///< The kinds of page in print order.
    std::vector<std::shared_ptr<CImmoTabelle>> Tabellen;
    CImmobilie* Immobilie = nullptr;
    int JahrVon = 0;  ///< First and last year of the yearly tax pages.
    int JahrBis = 0;
    int Gesamttabelle = 0;  ///< 1 when the layout prints the total table.
    std::string TextGesamttabelle;
    bool SchmaleTitellinien = false;  ///< Titles are underlined only as far as they reach.
    unsigned KopfbildID = 0;          ///< The `CXPicture` in the page head; 0 for none.
    CEstavioPDF* Root = nullptr;      ///< The report that this page is attached to.
    std::vector<CImmoTabellenSpalte> GesamtTabFarben;

    CEstavioPDF() {
        RightX = 520;
        HtmlMarken = true;
    }

    // The report (api/report.cpp)

    /// Prints the pages of a layout, or only the one with the title `seite`, to a file or as an HTTP response.
    /// False when there is no page to print or writing failed.
    bool Output(const char* file, CImmobilie* immobilie, unsigned layout, const std::string& seite, bool internet);
    /// Chooses the fixed set of pages; with `internet` it also sends them as an HTTP response.
    void RODORUOutput(CImmobilie* immobilie, bool internet);

    /// Gives a column of the total table a colour; 0 adds nothing.
    void AddGesamtTabFarbSpalte(const std::string& column, unsigned long color);

    // A page

    /// The report prints its pages; a page prints itself.
    void Pdf() override;
    /// The number of pages that `Pdf` of a page will really print.
    virtual int PageCount() { return 1; }
    /// Lets a page begin drawing the charts that it expects to print while the pages before it are counted and
    /// printed. The report calls it on every page, attached, before it counts them. Whatever a page works out here
    /// must leave alone what other pages read, and when it prints it uses an early chart only if it would draw that
    /// very chart then.
    virtual void StartCharts() {}
    void PdfDocumentHeader() override;
    /// Begins a page with the standard head: title, buyers, object, areas and the picture `KopfbildID`.
    /// The cursor stays on the last line of the head.
    void PdfPageHeader() override;
    using CPDF::PdfPageFooter;
    /// Prints "Seite n von m" and the "printed by" line, and ends the page.
    virtual void PdfPageFooter();

    /// Attaches this page to the running output of `root` and takes over its look. See `Attachment`.
    void Assign(CEstavioPDF* root);
    void Detach();

    /// A rule, and a double one, under the amount column.
    virtual void LineMoney();
    virtual void LineDoubleMoney();
    /// Moves one line down, prints a label with its amount and unit in the current font, and returns `Y`.
    virtual float RowMoney(const std::string& label, const char* amount, const char* unit, float = 0);
    /// Fills the amount column and the unit column of the cursor's line.
    void ShowAmount(std::string_view amount, std::string_view unit);

    /// The address zone of a window envelope's field on A4 (below the field's note zone), and the field's right edge,
    /// in millimetres from the paper's top and left edges.
    struct Fensterfeld {
        float top, bottom, right;
    };
    static constexpr Fensterfeld Anschriftzone{.top = 62.7F, .bottom = 90, .right = 105};

    /// An address block in the current font: salutation, name, second name line, contact person, street and town,
    /// with no blank line before the town. It moves `y` down seven lines, or as many as it takes. With a `width`,
    /// each of its lines wraps there onto further lines (`CPDF::WrapLines`).
    static void AdrPDFOutput(CAdresse& address, PDFlib& pdf, float x, float& y, float lineheight, float width = 0);
    /// The same block inside the address zone of a window envelope, whatever `y` is: wrapped at the field's right
    /// edge, and where it needs more lines than the zone holds at `lineheight`, set closer, down to the font's size.
    /// What still does not fit is left out, whole parts first (salutation, second name line, contact person), and
    /// returned; the town line always prints. `y` ends below the block and at least seven lines lower.
    static std::vector<std::string> AdrPDFFenster(CAdresse& address, PDFlib& pdf, float x, float& y, float lineheight);
    /// Tells the user which lines of the address `AdrPDFFenster` left out; nothing when it left out none.
    static void MeldeGekuerzteAnschrift(CAdresse& address, const std::vector<std::string>& omitted);
    /// A note of a letter head on the line at `page.Y`, such as "Bearbeiter: Name": the label in bold at `labelX`, the
    /// value flush with `page.RightX`, both in `size`. A value that would have to shrink below
    /// `SmallestReadableSize` beside the label wraps onto further lines, flush right. Returns how far its last line
    /// stands below `page.Y`, which it leaves alone.
    static float PrintVermerk(CPDF& page, std::string_view label, const std::string& value, float labelX, float size);

protected:
    /// Begins and counts a page, on the report's background and in the normal font, with the cursor at `top`.
    void BeginPage(float top, bool cover = false);
    /// Where `PdfPageHeader` will leave the cursor, for counting pages. It sets that function's font size and line
    /// height, needs a running output, and draws nothing.
    virtual float MeasurePageHeader();
    /// The underlined title of a page, at the cursor in bold and 2 pt above `FontSize`. That font stays set.
    void PrintSeitentitel(std::string_view title, float width);
    /// "Seite n von m" at the left end of the cursor's line, if the property has such numbers and wants them. True
    /// when it printed.
    bool PrintSeitenzahl();
    /// The head with the picture `KopfbildID`. Without such a picture the ID becomes 0 and `PdfPageHeader` is called.
    void PdfPageHeaderPicture();
    /// These draw the pictures of the root; a page without one has no background.
    void PrintHintergrundbild(bool cover);
    void PrintDeckblattHintergrundbild();
    /// A text behind an empty check box, or behind a bullet; the cursor moves to its last line.
    void Auswahltext(std::string_view text, float x, float y);
    void Punkttext(std::string_view text, float x, float y);

private:
    void PrintSeiten();
    void PrintKopf(float labelWidth, float right);
    float KopfHoehe(float valueWidth);
    float PrintKopfbild(std::string_view jpeg);
    void PrintBehindMark(std::string_view text, float x, float y);

    int HintergrundbildHandle = -1;  ///< In the root's running output.
};
