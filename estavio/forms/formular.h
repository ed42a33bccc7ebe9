#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "estavio/pdf/estavio_pdf.h"
#include "shared/money.h"

class CErwerber;

/// The base of the forms of a sale. A form needs `Immobilie`, has a fixed number of pages and never breaks one.
///
/// The printing functions work at the cursor, leave the normal font set, and move down by `gap` lines afterwards.
class CFormular : public CEstavioPDF {
public:
    /// What exceeds one line is spacing, which `FitAbove` may close up.
    float nl(float n) override;

    /// What a form prints for a value: the value where it is known, else a line of `length` to fill it in by hand,
    /// so that no label stands before a lone comma, point or currency.
    static std::string WertOderLinie(std::string_view wert, int length);
    /// An amount with its two decimals; 0 is an amount that is not known yet.
    static std::string BetragOderLinie(const CMoney& betrag, int length);

protected:
    /// A line to sign on, to the right of the one for place and date.
    struct Unterschrift {
        const char* caption;
        int length;  ///< In underscores.
    };

    struct Spalte {
        float x;
        float width;
    };

    /// A row of the table that shows the first two buyers side by side.
    struct Personenzeile {
        const char* label;
        std::string (*value)(CErwerber&);
        float gap;
    };

    /// How far the values stand behind the labels of `PrintParteien`.
    static constexpr float LabelWidth = 90;
    /// The lowest baseline that keeps clear of the footer, and the distance that text keeps above a line to sign on.
    static constexpr float AboveFooter = 66;
    static constexpr float RoomToSign = 26;

    /// Sets equal side margins, and the font size that is also the line height.
    void SetGeometry(float margin, float fontSize);
    /// `BeginPage` without the report's background.
    void BeginPlainPage(float top);
    /// Begins a further page of the form; the report numbers only the first.
    void BeginNextPage(float top);
    /// Runs `print` so that the cursor ends no lower than `bottom`. Where user texts or many rows need more room, the
    /// spacing closes up first and then the font shrinks, but not below `smallest`: what still does not fit then ends
    /// lower. `print` is tried out blind, so it must do nothing but draw.
    void FitAbove(float bottom, const std::function<void()>& print, float smallest = 0);

    /// 2 pt below `FontSize`.
    void UseSmallFont(int font);
    void UseSmallFont() { UseSmallFont(FontNormal); }
    /// The small font, but never below `SmallestReadableSize`.
    void UseReadableSmallFont();
    /// One line from `x`, in a smaller font where it would pass `right`.
    void ShowBetween(std::string_view text, float x, float right) { ShowFitted(text, x, Y, right - x); }
    void ShowBold(std::string_view text, float x, float right);

    void PrintTitel(std::string_view text);
    /// One line at the left edge.
    void PrintZeile(std::string_view text, float gap);
    /// A text that wraps at the right edge.
    void PrintAbsatz(std::string_view text, float gap) { PrintAbsatzAb(LeftX, text, gap); }
    void PrintAbsatzAb(float x, std::string_view text, float gap);
    void PrintFettenAbsatz(std::string_view text, float gap);
    /// A bold label at the left edge, and its value from `valueX` on.
    void PrintAngabe(std::string_view label, std::string_view value, float valueX, float gap);
    /// Paragraphs behind check boxes, or behind bullets, `between` lines apart.
    void PrintAuswahl(std::span<const char* const> texts, float x, float gap);
    void PrintPunkte(std::span<const char* const> texts, float x, float between, float gap);
    /// A rule over the text width, just below the cursor's line.
    void Underline(float width = 1) { Rule(LeftX, RightX, Y - 4, width); }

    /// The addresses of all buyers behind `label`, then the flat and the object.
    void PrintParteien(std::string_view label, float gap);
    /// The addresses of the first two buyers side by side in one font size, no lower than `bottom` unless that would
    /// take a size below `SmallestReadableSize`. The cursor stays; returns the lower of the two last baselines.
    float PrintAnschriften(Spalte first, Spalte second, float bottom);
    /// The values of a missing buyer stay empty. A value wraps rather than shrink below 7 pt, and moves the rows below
    /// down.
    void PrintPersonen(std::span<const Personenzeile> rows, float firstX, float secondX);
    /// The two lines with their captions, on which the cursor stays.
    void PrintUnterschriftslinien(const Unterschrift& unterschrift);
    /// Those for the buyers and, below them, for the agent. Only the footer may follow.
    void PrintBeideUnterschriften(const char* buyers);

    static std::string Schreiblinie(int length) { return std::string(length, '_'); }

private:
    float TryOut(const std::function<void()>& print);

    float spacing_ = 1;  ///< The share of the spacing, and of the font size, that `FitAbove` has left.
    float scale_ = 1;
};
