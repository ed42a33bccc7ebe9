/*
 * Supplies the building blocks of the sale forms: geometry, page starts, fitting to the room left,
 * and rows, paragraphs and signature lines drawn at a shared cursor Y. SetGeometry must run before
 * anything that uses the margins or sizes. FitAbove steers the rest through spacing_ and scale_:
 * nl reads the first, the small fonts the second, so content adapts without knowing that it is
 * being fitted.
 */
#include "estavio/forms/formular.h"

#include <algorithm>
#include <cmath>

#include "estavio/forms/beteiligte.h"
#include "estavio/property/immobilie.h"

namespace {

// Measured from the page edge, not from LeftX, so it does not follow the margin.
constexpr float signatureX = 230;
constexpr float columnGap = 5;

}  // namespace

// With spacing_ at 0.5, nl(3) moves 1 + 2 * 0.5 = 2 lines, while nl(1) still moves a full line, so
// adjoining lines never run into each other.
float CFormular::nl(float n) {
    return CPDF::nl(n <= 1 ? n : 1 + (n - 1) * spacing_);
}

void CFormular::SetGeometry(float margin, float fontSize) {
    LeftX = margin;
    RightX = PageWidth - margin;
    FontSize = LineHeight = fontSize;
}

void CFormular::BeginPlainPage(float top) {
    PdfLib->begin_page(PageWidth, PageHeight);
    ++PageCounter;
    Y = LowestY = top;
    UseFont(FontNormal);
}

void CFormular::BeginNextPage(float top) {
    ++Immobilie->Seitenzaehler;
    BeginPage(top);
}

// Tries print at ever tighter settings, then runs it once for good. Calls must not be nested:
// spacing_ and scale_ are shared, and an inner call would set both back to 1 for the outer one.
void CFormular::FitAbove(float bottom, const std::function<void()>& print, float smallest) {
    constexpr float tightestSpacing = 0.5, spacingStep = 0.0625, leastShrinking = 0.97;
    const float fontSize = FontSize, lineHeight = LineHeight;
    const float smallestScale = std::max(0.2f, std::min(1.0f, smallest / fontSize));
    const auto setScale = [&](float scale) {
        scale_ = scale;
        FontSize = fontSize * scale;
        LineHeight = lineHeight * scale;
        UseFont(FontNormal);
    };

    setScale(1);
    // TryOut puts the cursor back, so Y - bottom is the same room on every pass. Spacing falls
    // from 1 to 0.5 in eight steps before the font is touched.
    for (float height; (height = TryOut(print)) > Y - bottom && scale_ > smallestScale;) {
        if (spacing_ > tightestSpacing) {
            spacing_ -= spacingStep;
        } else {
            // The room that running text takes falls with the square of its size.
            const float estimate = std::sqrt(std::max(Y - bottom, 0.0f) / height);
            // With 400 of room for a height of 500 the factor is sqrt(0.8), about 0.89. Where the
            // estimate is close to 1, 0.97 is taken instead, so that each pass shrinks noticeably
            // and the loop ends.
            setScale(std::max(scale_ * std::min(leastShrinking, estimate), smallestScale));
        }
    }
    print();
    spacing_ = 1;
    setScale(1);
}

/// The height that `print` takes.
float CFormular::TryOut(const std::function<void()>& print) {
    // The height is how far the cursor moves, so print must leave it on its lowest line. Y and
    // LowestY are then put back, as if nothing had been printed.
    const float top = Y;
    PdfLib->set_parameter("blind", "true");
    print();
    PdfLib->set_parameter("blind", "false");
    UseFont(FontNormal);
    const float height = top - Y;
    Y = LowestY = top;
    return height;
}

// A value of blanks alone counts as unknown; a known one is returned untrimmed.
std::string CFormular::WertOderLinie(std::string_view wert, int length) {
    return Trimmed(std::string(wert)).empty() ? Schreiblinie(length) : std::string(wert);
}

std::string CFormular::BetragOderLinie(const CMoney& betrag, int length) {
    return WertOderLinie(betrag.Text(), length);
}

void CFormular::UseSmallFont(int font) {
    // The 2 pt shrink along: at 10 pt and a scale of 0.9 this gives 9 - 1.8 = 7.2, which is 0.9 of
    // the unscaled 8.
    UseFont(font, FontSize - 2 * scale_);
}

void CFormular::UseReadableSmallFont() {
    UseFont(FontNormal, std::max(FontSize - 2 * scale_, SmallestReadableSize));
}

void CFormular::ShowBold(std::string_view text, float x, float right) {
    UseFont(FontBold);
    ShowBetween(text, x, right);
    UseFont(FontNormal);
}

void CFormular::PrintTitel(std::string_view text) {
    UseFont(FontBold, FontSize + 4);
    PrintAbsatz(text, 3);
}

void CFormular::PrintZeile(std::string_view text, float gap) {
    ShowBetween(text, LeftX, RightX);
    UseFont(FontNormal);
    nl(gap);
}

void CFormular::PrintAbsatzAb(float x, std::string_view text, float gap) {
    ShowParagraph(text, x, RightX - x);
    UseFont(FontNormal);
    nl(gap);
}

void CFormular::PrintFettenAbsatz(std::string_view text, float gap) {
    UseFont(FontBold);
    PrintAbsatz(text, gap);
}

// The label comes first because it leaves the cursor in place, whereas the value's paragraph moves
// it.
void CFormular::PrintAngabe(std::string_view label, std::string_view value, float valueX, float gap) {
    ShowBold(label, LeftX, valueX - columnGap);
    PrintAbsatzAb(valueX, value, gap);
}

void CFormular::PrintAuswahl(std::span<const char* const> texts, float x, float gap) {
    // Taken by reference because the last text is recognised by its address; a copy would never
    // match, and gap would not be applied. An empty list leaves the cursor where it is.
    for (const char* const& text : texts) {
        Auswahltext(text, x, Y);
        nl(&text == &texts.back() ? gap : 2);
    }
}

void CFormular::PrintPunkte(std::span<const char* const> texts, float x, float between, float gap) {
    for (const char* const& text : texts) {
        Punkttext(text, x, Y);
        nl(&text == &texts.back() ? gap : between);
    }
}

void CFormular::PrintParteien(std::string_view label, float gap) {
    const float valueX = LeftX + LabelWidth;
    PrintAngabe(label, Anschriften(*Immobilie), valueX, 2);
    PrintAngabe("Wohnung:", Immobilie->Einheit, valueX, 2);
    PrintAngabe("Objekt:", Objektzeile(*Immobilie), valueX, gap);
}

float CFormular::PrintAnschriften(Spalte first, Spalte second, float bottom) {
    const float top = Y;
    const std::pair<Spalte, std::string> anschriften[] = {{first, Anschrift(ErwerberOderLeer(*Immobilie, 0))},
                                                          {second, Anschrift(ErwerberOderLeer(*Immobilie, 1))}};
    // Both shrink alike, so that the buyers stand side by side in one size; the cursor ends on the lower last line.
    float lowest = top;
    FitAbove(
        bottom,
        [&] {
            // FitAbove runs this several times, so each run must start afresh, or a larger trial
            // size would leave its depth behind.
            lowest = top;
            for (const auto& [spalte, anschrift] : anschriften) {
                Y = top;
                ShowParagraph(anschrift, spalte.x, spalte.width);
                lowest = std::min(lowest, Y);
            }
            Y = lowest;
        },
        SmallestReadableSize);
    // FitAbove leaves the cursor below the addresses; callers continue from the returned baseline
    // instead.
    Y = top;
    return lowest;
}

void CFormular::PrintPersonen(std::span<const Personenzeile> rows, float firstX, float secondX) {
    // Either pointer may be null. Without a second buyer the first one's values may run to the
    // right margin.
    CErwerber* first = Immobilie->GetErwerber(0);
    CErwerber* second = Immobilie->GetErwerber(1);
    // A long name or profession is copied from the form: it wraps onto further lines rather than shrink below this.
    const float smallest = std::min(SmallestReadableSize, FontSize);
    for (const Personenzeile& row : rows) {
        ShowBold(row.label, LeftX, firstX);
        float depth = 0;
        if (first)
            depth =
                ShowWrapped(row.value(*first), firstX, Y, (second ? secondX - columnGap : RightX) - firstX, smallest);
        // The second column is as wide as the first, even where that passes the right edge.
        if (second)
            depth = std::max(depth, ShowWrapped(row.value(*second), secondX, Y,
                                                std::max(RightX, 2 * secondX - firstX) - secondX, smallest));
        // The next row keeps a line's distance from the last line of a wrapped value.
        const float next = Y - depth - LineHeight;
        // With a line height of 12, a gap of 2 and a value wrapped 24 deep, nl reaches Y - 24 but
        // next is Y - 36, and the lower one wins.
        nl(row.gap);
        Y = std::min(Y, next);
    }
}

void CFormular::PrintUnterschriftslinien(const Unterschrift& unterschrift) {
    ShowLeft(Schreiblinie(23), LeftX);
    ShowLeft(Schreiblinie(unterschrift.length), signatureX);
    nl(1);
    ShowLeft("Ort, Datum", LeftX);
    ShowLeft(unterschrift.caption, signatureX);
}

void CFormular::PrintBeideUnterschriften(const char* buyers) {
    constexpr float lowOnPage = 150;
    PrintUnterschriftslinien({buyers, 44});
    // The qualified call bypasses CFormular::nl, so these are full lines even while FitAbove
    // closes up the spacing.
    CPDF::nl(Y < lowOnPage || spacing_ < 1 ? 4 : 8);  // Room to sign in is not closed up further.
    PrintUnterschriftslinien({"Unterschrift Vermittler", 25});
    CPDF::nl(2);
}
