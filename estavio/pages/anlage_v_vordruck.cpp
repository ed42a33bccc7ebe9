/*
 * Draws the tax form excerpt at fixed coordinates, with y growing upwards, so that a lower line of
 * the form has a smaller y. `DrawAnlageVVordruck` creates one `Vordruck` and runs its steps from
 * the banner downwards, then adds the property's entries and last the torn edge. The order matters
 * because later paint covers earlier paint: grounds come first, then white fields, rules and
 * texts. The steps share the page's current font, colours and line width, so each one sets the
 * colours it needs before it paints.
 */
#include "estavio/pages/anlage_v_vordruck.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "estavio/pdf/pdf.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr float left = AnlageVLeft;
constexpr float right = AnlageVRight;
constexpr float fullWidth = right - left;

struct Colour {
    long red, green, blue;
};

constexpr Colour darkBlue{5, 83, 141};
constexpr Colour lightGrey{220, 219, 222};
constexpr Colour lightGreen{221, 240, 232};
constexpr Colour green{5, 176, 133};
constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};

// `x` and `y` are the lower left corner, as `rect` takes them.
struct Box {
    float x, y, width, height;
};

struct Line {
    float x1, y1, x2, y2;
};

enum Weight { Normal, Bold };

// `text` is only a view. A string built in the call, such as `std::to_string(jahr_)`, lives until
// the end of that statement, so a `Text` must be shown within it. `x` is the left end, the middle
// or the right end of the text, depending on `align`.
struct Text {
    std::string_view text;
    Weight weight;
    float size;
    float x, y;
    PDFAlign align = PDF_LEFT;
};

/// "04229 Leipzig, Lindenstraße 12", without the blanks and the comma of what is missing.
std::string Lage(const CImmobilie& immo) {
    std::string lage = immo.Plz + " " + immo.Ort + ", " + immo.Strasse;
    // Without postcode and town the text starts as " , Lindenstraße 12": the blank, the comma and
    // the next blank go in turn. Without a street "04229 Leipzig, " loses its last blank and then
    // the comma.
    Replace(TrimLeft(lage), "  ", " ");
    TrimLeft(TrimLeft(lage, ','));
    return TrimRight(TrimRight(lage), ',');
}

// Holds references only, so the page must outlive it and its `PdfLib` must be set. `page_` and
// `kit_` draw into the same output and can be mixed freely.
class Vordruck {
public:
    Vordruck(CPDF& page, int jahr) : page_(page), kit_(*page.PdfLib), jahr_(jahr) {}

    void DrawBanner(bool imKaufjahr);
    void DrawKopf();
    void DrawLage();
    void DrawSummen();
    void FillIn(CImmobilie& immo);
    void DrawRiss();

private:
    void DrawSummenRaster();
    void DrawSummenTexte();

    // The fill colour is also the text colour, so white text needs a call of its own.
    void Use(Colour fill, Colour stroke) {
        page_.SetTextfarbe(fill.red, fill.green, fill.blue);
        page_.Linienfarbe(stroke.red, stroke.green, stroke.blue);
    }
    void UseFont(Weight weight, float size) { page_.UseFont(weight == Bold ? page_.FontBold : page_.FontNormal, size); }

    /// Paints the boxes with one of the kit's `fill`, `stroke` and `fill_stroke`.
    void Paint(void (PDFlib::*paint)(), std::initializer_list<Box> boxes) {
        // `rect` only adds to the path; the paint call finishes it. Painting box by box lets a
        // later box of the list cover an earlier one. The line width is whatever was set last.
        for (const auto& [x, y, width, height] : boxes) {
            kit_.rect(x, y, width, height);
            (kit_.*paint)();
        }
    }
    void Stroke(float width, std::initializer_list<Line> lines) {
        kit_.setlinewidth(width);
        for (const auto& [x1, y1, x2, y2] : lines) page_.StrokeLine(x1, y1, x2, y2);
    }
    void Show(std::initializer_list<Text> texts) {
        for (const auto& [text, weight, size, x, y, align] : texts) {
            UseFont(weight, size);
            page_.ShowLine(text, x, y, align);
        }
    }
    /// `text`, and behind it `remark` in the normal font.
    void ShowWithRemark(const Text& text, std::string_view remark, float remarkSize) {
        Show({text});
        // `show2` is given no position: the remark begins where `ShowLine` left off, also after
        // the change of font. This only fits a text that is aligned left.
        UseFont(Normal, remarkSize);
        kit_.show2(remark);
    }

    CPDF& page_;
    PDFlib& kit_;
    int jahr_;
};

void Vordruck::DrawBanner(bool imKaufjahr) {
    kit_.setlinewidth(1);
    Use(darkBlue, black);
    Paint(&PDFlib::fill_stroke, {{left, 730, fullWidth, 70}});
    Use(white, black);
    const std::string title = imKaufjahr ? "So könnte Ihre nächste Steuererklärung aussehen:"
                                         : Format("So könnte Ihre Steuererklärung %d aussehen:", jahr_);
    Show({{title, Bold, 20, 311, 758, PDF_CENTER}});
}

/// The grey ground down to line 2, and on it the head of the form.
void Vordruck::DrawKopf() {
    kit_.setlinewidth(0.5);
    Use(lightGrey, lightGrey);
    Paint(&PDFlib::fill_stroke, {{left, 500, fullWidth, 200}});
    Use(white, white);
    // White on the grey ground and without a visible outline: the right end of the number field,
    // and the ground for the year.
    Paint(&PDFlib::fill_stroke, {{406.5, 682, 18, 18}, {500, 660, 71.8, 39.8}});
    Use(white, black);
    Paint(&PDFlib::stroke, {{370, 682, 55, 18}});
    Paint(&PDFlib::fill_stroke, {{70, 616, 200, 75}, {290, 616, 15, 15}, {290, 641, 15, 15}, {290, 666, 15, 15}});
    Stroke(0.5, {{70, 641, 270, 641}});

    Use(black, darkBlue);
    // The cross spans 292 to 303 and 667 to 680, inside the box that starts at 290, 666. So the
    // income tax return is ticked and the two boxes below stay open.
    Stroke(2.5, {{292, 667, 303, 680}, {292, 680, 303, 667}});
    Show({
        {std::to_string(jahr_), Bold, 30, right, 678, PDF_RIGHT},
        {"Lfd. Nr.", Normal, 8, 372, 693},
        {"d. Anlage", Normal, 8, 372, 685},
        {"Name und Vorname / Gemeinschaft / Körperschaft", Normal, 8, 75, 681},
        {"Steuernummer", Normal, 8, 75, 633},
        {"Anlage V", Bold, 15.5, 290, 685},
        {"zur Einkommensteuererklärung", Bold, 10, 310, 671},
        {"zur Körperschaftsteuererklärung", Bold, 10, 310, 646},
        {"zur Feststellungserklärung", Bold, 10, 310, 621},
        {"Einkünfte aus Vermietung und Verpachtung", Bold, 16, 70, 595},
        {"(Bei Ausländischen Einkünften: Anlage AUS beachten.)", Normal, 8, 70, 583},
    });
}

/// Lines 1 and 2.
void Vordruck::DrawLage() {
    kit_.setlinewidth(0.5);
    Use(white, white);
    // The field ends at 568, which leaves a strip of 12 below the frame's upper edge at 580 for
    // the heading and the captions of the dates.
    Paint(&PDFlib::fill, {{70, 540, 430, 28}});
    Paint(&PDFlib::fill_stroke, {{430, 510, 70, 30}, {210, 510, 70, 30}});

    Use(black, black);
    Paint(&PDFlib::stroke, {{left, 500, fullWidth, 80}});
    Stroke(0.5, {{70, 580, 70, 500}, {500, 580, 500, 500}, {430, 580, 430, 540}, {360, 580, 360, 540}});
    Stroke(0.5, {{280, 540, 280, 510}, {70, 540, 500, 540}, {70, 510, 500, 510}});
    Paint(&PDFlib::fill, {{70, 568, 200, 12}});

    ShowWithRemark({"Lage des Grundstücks / der Eigentumswohnung ", Normal, 8, 75, 561}, "(Ort, Straße, Hausnummer)",
                   6);
    Show({
        {"Zeile", Normal, 6, 54, 571},
        {"Bitte nur volle", Normal, 6, 536, 565, PDF_CENTER},
        {"Euro-Beträge eintragen", Normal, 6, 536, 556, PDF_CENTER},
        {"EUR", Normal, 8, 536, 542, PDF_CENTER},
        {"Angeschafft am", Normal, 8, 366, 571},
        {"Fertig gestellt am", Normal, 8, 434, 571},
        {"1", Normal, 8, 65, 546, PDF_RIGHT},
        {"2", Normal, 8, 65, 516, PDF_RIGHT},
        {"Eigengenutzter oder unentgeltlich", Normal, 8, 75, 524},
        {"an Dritte überlassener Wohnraum", Normal, 8, 75, 516},
        {"m²", Normal, 8, 265, 516},
        {"m²", Normal, 8, 485, 516},
        {"als Ferienwohnung genutzter", Normal, 8, 285, 524},
        {"Wohnraum", Normal, 8, 285, 516},
    });
    // The heading stands on the black strip that was filled above, so it comes after it and in
    // white.
    Use(white, black);
    Show({{"Einkünfte aus dem bebauten Grundstück", Bold, 9.6, 75, 571}});
}

/// Lines 12 to 16.
void Vordruck::DrawSummen() {
    DrawSummenRaster();

    Use(lightGreen, green);
    kit_.setlinewidth(2);
    Paint(&PDFlib::fill_stroke, {{500, 330, 72, 60}});
    Stroke(2, {{500, 360, 559, 360}, {560, 390, 560, 359}});
    Stroke(0.5, {{530, 390, 530, 360}, {522, 350, 522, 330}});
    Use(green, green);
    Show({{"99", Bold, 15, 508, 370},
          {"25", Bold, 15, 536, 370},
          {"20", Bold, 10, 365, 350},
          {"21", Bold, 10, 435, 350}});

    DrawSummenTexte();
}

void Vordruck::DrawSummenRaster() {
    Use(lightGrey, lightGrey);
    Paint(&PDFlib::fill_stroke, {{left, 330, fullWidth, 170}});
    Use(white, black);
    Paint(&PDFlib::fill, {{500, 330, 72, 170}, {360, 330, 142, 30}});
    // The suffixes give all four values the type float; a braced list of mixed types would not
    // compile here.
    for (float x : {left, 70.0f, 500.0f, right}) Stroke(0.5, {{x, 500, x, 330}});
    for (float x : {360, 430}) Stroke(0.5, {{x, 390, x, 330}});
    for (float y : {480, 450, 420, 390, 330}) Stroke(0.5, {{70, y, right, y}});
    Stroke(2, {{360, 360, 360, 330}, {360, 360, 500, 360}});
}

void Vordruck::DrawSummenTexte() {
    Use(black, black);
    for (int zeile = 12; zeile <= 16; ++zeile)
        Show({{std::to_string(zeile), Normal, 8, 65, 455 - 30.0f * (zeile - 12), PDF_RIGHT}});
    ShowWithRemark({"Summe der Werbungskosten ", Bold, 8, 75, 425}, "(Übertrag aus Zeile 57)", 8);
    ShowWithRemark({"Überschuss ", Bold, 8, 75, 395},
                   "(zu übertragen nach Zeile 16 oder Zeile 17 der zusammenfassenden AnlageV)", 8);
    Show({
        {"Summe der Einnahmen", Bold, 8, 75, 455},
        {"--", Normal, 8, 505, 425},
        {"=", Normal, 8, 505, 395},
        {"In dies Spalte bitte nur volle Euro-Beträge eingeben", Normal, 6, 355, 365, PDF_RIGHT},
        {"Stpfl. / Ehemann", Normal, 8, 395, 381, PDF_CENTER},
        {"Gesellschaft", Normal, 8, 395, 373, PDF_CENTER},
        {"EUR", Normal, 8, 395, 365, PDF_CENTER},
        {"Ehefrau", Normal, 8, 465, 381, PDF_CENTER},
        {"EUR", Normal, 8, 465, 365, PDF_CENTER},
        {"Zurechnung des Betrages aus Zeile 14", Bold, 8, 75, 335},
    });
}

/// An entry that is too long for its field is written smaller, and wraps within the field rather than shrink below
/// a readable size.
void Vordruck::FillIn(CImmobilie& immo) {
    // Entries are dark blue, which sets them off from the black print of the form.
    Use(darkBlue, black);
    UseFont(Normal, 14);
    // Without a buyer the name field stays empty.
    if (CErwerber* erster = immo.GetErwerber(0)) page_.ShowWrapped(erster->Person.GetName(), 75, 658, 190);
    // The location's field is low: a location that wraps starts from a size at which two lines fit between the
    // field's label and its lower edge.
    constexpr float lageWidth = 280;
    const std::string lage = Lage(immo);
    // Measured in the 14 point font set above, so this must come before the smaller font is
    // chosen. A depth of 0 means that one line is enough.
    const bool wraps = page_.DepthWhenWrapped(lage, lageWidth) > 0;
    // With a line height of 10 a wrapped location has its baselines at 551 and 541, between the
    // label at 561 and the field's edge at 540. The line height belongs to the page, so the old
    // value is put back afterwards.
    const float lineHeight = std::exchange(page_.LineHeight, 10);
    if (wraps) UseFont(Normal, 9.5);
    page_.ShowWrapped(lage, 75, wraps ? 551 : 546, lageWidth);
    page_.LineHeight = lineHeight;
    // The amounts keep the form's size, however the location was set.
    UseFont(Normal, 14);

    const CMoney einnahmen = immo.Mieteinnahmen(jahr_);
    const CMoney werbungskosten = immo.steuerlicherVerlust(jahr_);
    float y = 455;
    for (const CMoney& betrag : {einnahmen, werbungskosten, CMoney(einnahmen - werbungskosten)}) {
        page_.ShowFitted(betrag.Text(CMoney::WholeWithZero), 570, y, 58, PDF_RIGHT);
        y -= 30;
    }
    // The form asks when the building was completed, which only a completion that was given says.
    Show({{immo.Kauf.Text(), Normal, 12, 365, 546},
          {immo.FertigstellungAngegeben() ? immo.Fertigstellung.Text() : "", Normal, 12, 435, 546}});
}

/// A white zigzag band shows the form as torn off between line 2 and line 12.
void Vordruck::DrawRiss() {
    constexpr float step = 5, bandHeight = 20;
    // The cast cuts off: 549 / 5 gives 109 teeth, the last of them at x = 568. The remaining 4 up
    // to the right edge are drawn separately.
    constexpr int lastTooth = static_cast<int>(fullWidth / step);
    const auto x = [](int tooth) { return left + step * tooth; };
    const auto y = [](int tooth) { return tooth % 2 == 0 ? 510.0f : 500.0f; };

    Use(white, white);
    kit_.moveto(x(0), y(0));
    for (int tooth = 1; tooth <= lastTooth; ++tooth) kit_.lineto(x(tooth), y(tooth));
    kit_.lineto(right, y(lastTooth) - 3);
    kit_.lineto(right, y(lastTooth) - 3 - bandHeight);
    // The lower edge runs back from right to left, 20 below the upper one, so that the path
    // encloses the band instead of crossing itself.
    for (int tooth = lastTooth; tooth >= 0; --tooth) kit_.lineto(x(tooth), y(tooth) - bandHeight);
    kit_.closepath();
    kit_.fill_stroke();
    // These cover the outer halves of the frame.
    Stroke(1, {{22.8, 510, 22.8, 492}, {572.2, 508, 572.2, 489}});
    // The band was drawn in white, and text that follows on the page would otherwise be white too.
    Use(black, black);
}

}  // namespace

void DrawAnlageVVordruck(CPDF& page, CImmobilie* immobilie, int jahr) {
    Vordruck vordruck(page, jahr);
    // Without a property the banner names the year. With one, the year of purchase gets the
    // wording about the next tax return.
    vordruck.DrawBanner(immobilie && jahr == immobilie->Kauf.Jahr);
    vordruck.DrawKopf();
    vordruck.DrawLage();
    vordruck.DrawSummen();
    if (immobilie) vordruck.FillIn(*immobilie);
    // Last, because the band has to cut through the grounds and vertical rules that the steps
    // before drew up to y = 500.
    vordruck.DrawRiss();
}
