/*
 * Sets a document's information and fonts and frames its pages with letterhead and footer line.
 * `PdfDocumentHeader` has to run before the first page, because `PdfPageHeader` selects
 * `FontNormal` at once. The page header raises `PageCounter` before it draws the letterhead, since
 * the count decides which of the two pictures is used.
 */
#include "estavio/pdf/pdf.h"

#include "kdFundus/text.h"
#include "shared/installation.h"

void CPDF::Pdf() {
    PdfPageHeader();
    PdfPageFooter("");
}

void CPDF::PdfDocumentHeader() {
    PdfLib->set_info2("Creator", "Norvale - kandora");
    if (!Author.empty()) PdfLib->set_info2("Author", Author);
    if (!Title.empty()) PdfLib->set_info2("Title", Title);

    if (!SearchPath.empty()) PdfLib->set_parameter("SearchPath", SearchPath);
    // When either replacement face fails to load, `LoadArial` overwrites both handles, so the two
    // faces never come from different sources.
    if (ArialErsatz.empty() || !LoadArialErsatz()) LoadArial();
    FontBoldOblique = PdfLib->load_font("Helvetica-BoldOblique", "host");
    FontTimes = PdfLib->load_font("Times-Roman", "host");
    FontTimesBold = PdfLib->load_font("Times-Bold", "host");
    FontTimesBoldItalic = PdfLib->load_font("Times-BoldItalic", "host");
}

void CPDF::LoadArial() {
    FontNormal = PdfLib->load_font("Helvetica", "host");
    FontBold = PdfLib->load_font("Helvetica-Bold", "host");
}

/// False when either face is missing.
bool CPDF::LoadArialErsatz() {
    PdfLib->set_parameter("fontwarning", "false");
    const auto load = [this](const std::string& alias, const std::string& file, const char* options) {
        // With a search path the file is loaded by its name; without one an alias is tied to it
        // first, as in "ArialErsatz=a.ttf".
        if (!SearchPath.empty()) return PdfLib->load_font(file, "auto", options);
        PdfLib->set_parameter("FontOutline", alias + "=" + file);
        return PdfLib->load_font(alias, "auto", options);
    };
    FontNormal = load("ArialErsatz", ArialErsatz, "");
    if (FontNormal < 0) return false;
    FontBold = ArialBoldErsatz.empty() ? load("ArialErsatz", ArialErsatz, "fontstyle bold")
                                       : load("ArialBoldErsatz", ArialBoldErsatz, "");
    return FontBold >= 0;
}

void CPDF::SetMakerAsAuthor() {
    PdfLib->set_info2("Author", std::string("Norvale GmbH, ") + installation::makerTelephone);
}

void CPDF::PdfPageHeader() {
    PdfLib->begin_page(PageWidth, PageHeight);
    ++PageCounter;
    UseFont(FontNormal);
    PrintBriefpapier("");
}

void CPDF::PdfPageFooter(const char* link) {
    if (PrintedByOn) {
        // With `BottomY` at 60, a cursor at 300 drops to 60, while one at 50 goes on to 38.
        Y = Y > BottomY ? BottomY : Y - 12;
        PrintPrintedBy(link);
    }
    PdfLib->end_page();
}

void CPDF::PrintPrintedBy(const char* link) {
    PdfLib->set_border_style("solid", 0);
    PdfLib->add_weblink(RightX - 90, Y - 5, RightX + 2, Y + 12, link && *link ? link : installation::makerUrl);
    UseFont(FontNormal, 8);
    ShowRight("printed by", RightX - 47);
    UseFont(FontBoldOblique, 8);
    ShowRight("kandora", RightX);
}

float CPDF::nl(float n) {
    return Y -= n * LineHeight;
}

// The page count is copied, not shared: a page that either object begins later is not counted in
// the other.
void CPDF::Assign(CPDF* other) {
    PdfLib = other->PdfLib;
    FontNormal = other->FontNormal;
    FontBold = other->FontBold;
    FontBoldOblique = other->FontBoldOblique;
    PageCounter = other->PageCounter;
}

void CPDF::PrintBriefpapier(const std::string& file) {
    if (!BriefpapierOn) return;
    if (!file.empty()) Briefpapier = file;
    const std::string& picture = PageCounter <= 1 ? Briefpapier : Briefpapier2;
    // An empty `Briefpapier` leaves the later pages without a letterhead too, even when
    // `Briefpapier2` is set.
    if (Briefpapier.empty() || picture.empty()) return;
    PrintPagePicture(picture, ToUpper(GetRight(picture, 3)) == "JPG" ? "jpeg" : "auto");
}

// Covers what the page already shows, so call it before other drawing. Black is restored because a
// colour stays set.
void CPDF::Briefpapierfarbe() {
    UseColor(Backgroundcolor.red, Backgroundcolor.green, Backgroundcolor.blue);
    FillBox(0, 0, PageWidth, PageHeight);
    UseBlack();
}
