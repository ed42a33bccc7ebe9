/*
 * Draws what the report's pages have in common: background, head, titles, amount lines, marked
 * texts and footer. A page is attached to a root, begun by a header, filled downwards from the
 * cursor `Y` and ended by `PdfPageFooter`. Heights count from the paper's lower edge, so moving
 * down lowers `Y`. `MeasurePageHeader` predicts the cursor from the same constants that the
 * printing head uses, so the two must change together.
 */
#include "estavio/pdf/estavio_pdf.h"

#include <algorithm>

#include "estavio/pdf/html_marks.h"
#include "estavio/pdf/xpicture.h"
#include "platform/imaging/file_header.h"

namespace {

constexpr float headTop = 755;
constexpr float headLineHeight = 14;
constexpr float headFontSize = 10;
constexpr float pictureWidth = 180;
constexpr float pictureTop = headTop + 12;
constexpr float labelWidth = 140;
constexpr float labelWidthBesidePicture = 105;
/// What the picture takes from the width of the head's texts.
constexpr float pictureColumn = pictureWidth + 5;
constexpr float footY = 50;
constexpr float amountColumnWidth = 110;

/// The width of the 4:3 box of a head's picture. A small picture is not enlarged.
float PictureBoxWidth(float width, float height) {
    // Both sides must be below the box of 180 by 135: a picture of 100 by 50 keeps its width, one
    // of 100 by 200 gets the full box.
    return width < pictureWidth && height < pictureWidth * 3 / 4 ? width : pictureWidth;
}

// A picture wider than 4:3 ends above the box's lower edge: 400 by 200 is 90 high and ends at 677,
// 400 by 400 is held to 135 and ends at 632. `width` must not be 0.
float PictureBottom(float width, float height) {
    return pictureTop - PictureBoxWidth(width, height) * std::min(0.75f, height / width);
}

}  // namespace

void CEstavioPDF::AddGesamtTabFarbSpalte(const std::string& column, unsigned long color) {
    if (color != 0) GesamtTabFarben.push_back({column, static_cast<int>(color)});
}

void CEstavioPDF::Pdf() {
    PrintSeiten();
}

void CEstavioPDF::PdfDocumentHeader() {
    // An image handle belongs to one document; -1 makes the first page that needs the background
    // load it again.
    HintergrundbildHandle = -1;
    CPDF::PdfDocumentHeader();
}

void CEstavioPDF::Assign(CEstavioPDF* root) {
    Root = root;
    CPDF::Assign(root);
    OutputCallback = root->OutputCallback;
    SchmaleTitellinien = root->SchmaleTitellinien;
    Hintergrundbild = root->Hintergrundbild;
    DeckblattHintergrundbild = root->DeckblattHintergrundbild;
}

// Clears the pointers into the report's output; the look copied by `Assign` stays.
void CEstavioPDF::Detach() {
    Root = nullptr;
    PdfLib = nullptr;
    OutputCallback = nullptr;
}

void CEstavioPDF::BeginPage(float top, bool cover) {
    PdfLib->begin_page(PageWidth, PageHeight);
    // Drawn before anything else, because later output covers earlier output.
    PrintHintergrundbild(cover);
    ++PageCounter;
    Y = LowestY = top;
    UseFont(FontNormal);
}

void CEstavioPDF::PdfPageHeader() {
    if (KopfbildID != 0) return PdfPageHeaderPicture();
    LineHeight = headLineHeight;
    FontSize = headFontSize;
    BeginPage(headTop);
    if (Immobilie) PrintKopf(labelWidth, RightX);
}

void CEstavioPDF::PdfPageHeaderPicture() {
    const std::optional<std::string> jpeg = CXPicture().ReadJpeg(KopfbildID);
    if (!jpeg) {
        // Must be 0 before the call, since `PdfPageHeader` would otherwise come straight back
        // here.
        KopfbildID = 0;
        return PdfPageHeader();
    }
    LineHeight = headLineHeight;
    FontSize = headFontSize;
    PdfLib->begin_page(PageWidth, PageHeight);
    ++PageCounter;
    Y = LowestY = headTop;
    UseFont(FontNormal);
    // Printed before the texts, so that a picture that fails to load returns `headTop`, and the
    // minimum below then leaves the cursor where the texts end.
    const float pictureBottom = PrintKopfbild(*jpeg);
    // With `RightX` at 520 the texts end at 335, clear of the picture's column.
    if (Immobilie) PrintKopf(labelWidthBesidePicture, RightX - pictureColumn);
    // A short head ends beside the picture, where the amounts of the page would be printed over it.
    Y = std::min(Y, pictureBottom);
}

/// Returns the lower edge of the picture; the cursor's line without one.
float CEstavioPDF::PrintKopfbild(std::string_view jpeg) {
    const int image = LoadPicture(jpeg);
    if (image < 0) return Y;
    const auto width = static_cast<float>(PdfLib->get_value("imagewidth", image));
    const auto height = static_cast<float>(PdfLib->get_value("imageheight", image));
    const float boxWidth = PictureBoxWidth(width, height);
    const float boxHeight = boxWidth * 3 / 4;
    FitPicture(image, RightX - boxWidth, pictureTop - boxHeight, boxWidth, boxHeight, 100);
    PdfLib->close_image(image);
    return PictureBottom(width, height);
}

float CEstavioPDF::MeasurePageHeader() {
    LineHeight = headLineHeight;
    FontSize = headFontSize;
    const std::optional<std::string> jpeg = KopfbildID != 0 ? CXPicture().ReadJpeg(KopfbildID) : std::nullopt;
    // The same widths as in the two calls of `PrintKopf`; other values would wrap the texts
    // differently and give a wrong height.
    const float valueWidth = RightX - X - (jpeg ? labelWidthBesidePicture + pictureColumn : labelWidth);
    const float textBottom = headTop - (Immobilie ? KopfHoehe(valueWidth) : 0);
    // The size is read from the picture's own bytes, so nothing is loaded into the document.
    const std::optional<imaging::FileHeader> picture = imaging::ReadFileHeader(jpeg.value_or(""));
    if (!picture || picture->size.width <= 0) return textBottom;
    return std::min(textBottom, PictureBottom(picture->size.width, picture->size.height));
}

void CEstavioPDF::PrintSeitentitel(std::string_view title, float width) {
    UseFont(FontBold, FontSize + 2);
    ShowFitted(title, X, Y, width);
    // `textx` is where the title just shown ends, so it has to be read before any other text is
    // printed.
    if (SchmaleTitellinien)
        Rule(X, static_cast<float>(PdfLib->get_value("textx")), Y - 4, 1);
    else
        Rule(X, X + 210, Y - 4, 1.5);
}

void CEstavioPDF::PdfPageFooter() {
    // A page that already reaches down to 50 or below gets its footer one line under its last one,
    // not printed over it.
    Y = Y > footY ? footY : nl(1);
    UseFont(FontNormal, 8);
    if (Immobilie) PrintSeitenzahl();
    PrintPrintedBy("");
    UseFont(FontNormal);
    PdfLib->end_page();
}

void CEstavioPDF::PrintHintergrundbild(bool cover) {
    if (!Root) return;
    // A cover without a picture of its own falls through to the ordinary background.
    if (cover && !Root->DeckblattHintergrundbild.empty()) return PrintDeckblattHintergrundbild();
    if (Root->Hintergrundbild.empty()) return;
    // A reference into the root, so all attached pages share one loaded image.
    int& image = Root->HintergrundbildHandle;
    if (image < 0) image = PdfLib->load_image("jpeg", Root->Hintergrundbild);
    if (image >= 0) FitPicture(image, 0, 0, PageWidth, PageHeight);
}

void CEstavioPDF::PrintDeckblattHintergrundbild() {
    if (Root && !Root->DeckblattHintergrundbild.empty()) PrintPagePicture(Root->DeckblattHintergrundbild, "jpeg");
}

void CEstavioPDF::LineMoney() {
    Rule(RightX - amountColumnWidth, RightX, Y - 3, 1);
}

void CEstavioPDF::LineDoubleMoney() {
    for (float drop : {3, 5}) Rule(RightX - amountColumnWidth, RightX, Y - drop, 1);
}

// With `RightX` at 520 amounts end at 490 and units at 520, above rules that run from 410 to 520.
void CEstavioPDF::ShowAmount(std::string_view amount, std::string_view unit) {
    ShowRight(amount, RightX - 30);
    ShowRight(unit, RightX);
}

float CEstavioPDF::RowMoney(const std::string& label, const char* amount, const char* unit, float) {
    nl(1);
    ShowLeft(PdfText(label), LeftX);
    // A null pointer must become an empty text here, as a `string_view` cannot be made from one.
    ShowAmount(amount ? amount : "", unit ? unit : "");
    return Y;
}

void CEstavioPDF::Auswahltext(std::string_view text, float x, float y) {
    PdfLib->rect(x, y, FontSize, FontSize);
    PdfLib->stroke();
    LowestY = Y;
    PrintBehindMark(text, x, y);
}

void CEstavioPDF::Punkttext(std::string_view text, float x, float y) {
    UseColor(5, 83, 141);
    FillBox(x, y, FontSize / 2, FontSize / 2);
    // Otherwise the text would print in the bullet's colour.
    UseBlack();
    LowestY = y;
    PrintBehindMark(text, x, y);
}

void CEstavioPDF::PrintBehindMark(std::string_view text, float x, float y) {
    // The text starts 20 to the right of the mark and wraps at `RightX`: for `x` 60 it has 440 of
    // 520.
    ShowBoxed(text, x + 20, y, RightX - (x + 20), "left", "");
    Y = LowestY;
}
