/*
 * Lays out and prints a tax form with a calculation of the tax saving beneath it, running on to
 * further sheets if there are many buyers. The calculation is first a list of typed lines, then
 * strips with measured heights, then sheets. `Blaetter` does this layout and also sets `anfang_`,
 * which `Pdf` needs for the first sheet, so it has to run before any drawing. Heights count
 * upwards from the bottom of the sheet.
 */
#include "estavio/pages/anlage_v.h"

#include <algorithm>

#include "estavio/pages/anlage_v_vordruck.h"
#include "estavio/pages/steueransicht.h"
#include "estavio/pdf/pdf_strip.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr int jahrOhneImmobilie = 2004;

constexpr float sheetTop = 800;
/// The calculation starts here, or for many buyers as close to the form as `highestStart`.
constexpr float usualStart = 250;
constexpr float highestStart = 310;
constexpr float lowestLine = 75;
constexpr float paragraphStep = 22;

// The right edges of the two amount columns.
constexpr float einkommenX = 423;
constexpr float steuerX = AnlageVRight;
constexpr float euroSignGap = 60;

}  // namespace

// The kind of a line decides its font, indent, column, rules and the step to the next line.
// `betrag` is not printed for a `Durchschnittssatz`.
struct CAnlageV::Zeile {
    enum Art { Durchschnittssatz, Einkommen, Steuer, Verlust, Verlustvortrag, Ersparnis };

    Art art;
    std::string text;
    CMoney betrag;
};

CAnlageV::CAnlageV() {
    LeftX = AnlageVLeft;
    RightX = AnlageVRight;
    LineHeight = 12;
}

int CAnlageV::Formularjahr() const {
    return Immobilie ? Immobilie->GetAnlageVJahr() : jahrOhneImmobilie;
}

std::vector<CAnlageV::Zeile> CAnlageV::Steuerrechnung(int jahr) {
    const Steueransicht ansicht(*Immobilie, jahr, Berichtsform::Pdf);
    // `danach` holds the new incomes and taxes back until the loss is listed, so all buyers' old
    // figures stand above it and all new ones below.
    std::vector<Zeile> zeilen, danach;
    for (CErwerber* erwerber : Immobilie->Erwerber.Leading()) {
        // A buyer with an average rate gets this single line and no entry in `danach`, since no
        // income is assessed for them.
        if (const CSteuerdaten& daten = erwerber->Steuerdaten; daten.HatDurchschnittssatz()) {
            zeilen.push_back({Zeile::Durchschnittssatz, erwerber->Person.GetAnredeName() + ", " +
                                                            daten.Steuerprogression.Text(2) +
                                                            " % Durchschittsteuersatz"});
            continue;
        }
        const Veranlagung veranlagung = ansicht.Veranlagen(*erwerber);
        zeilen.push_back({Zeile::Einkommen, "Zu versteuerndes Einkommen" + veranlagung.wessen, veranlagung.einkommen});
        zeilen.push_back({Zeile::Steuer, "Steuerlast", veranlagung.steuer});
        danach.push_back(
            {Zeile::Einkommen, "Neu zu versteuerndes Einkommen" + veranlagung.wessen, veranlagung.neuesEinkommen});
        danach.push_back({Zeile::Steuer, "./. neue Steuerlast", veranlagung.neueSteuer});
    }
    zeilen.push_back({Zeile::Verlust, "./. Verlust aus Vermietung und Verpachtung", Immobilie->VerlustausVuV(jahr)});
    if (const Posten vortrag = ansicht.Verlustvortrag(); vortrag.betrag != 0)
        zeilen.push_back({Zeile::Verlustvortrag, "./. " + vortrag.text, vortrag.betrag});
    zeilen.insert(zeilen.end(), danach.begin(), danach.end());
    zeilen.push_back({Zeile::Ersparnis, Format("Steuerersparnis für %d", jahr), Immobilie->Steuerersparnis(jahr)});
    return zeilen;
}

std::vector<PDFStrips> CAnlageV::Blaetter() {
    // One sheet without strips, not an empty list, so that `Pdf` still prints the blank form.
    if (!Immobilie) return {{}};

    const std::vector<Zeile> zeilen = Steuerrechnung(Formularjahr());
    const auto stepBelow = [this](const Zeile& zeile) {
        return zeile.art == Zeile::Einkommen ? LineHeight : paragraphStep;
    };
    // Each line is a strip that ends on its baseline, followed by the rest of the step to the next. A tax stays under
    // its income.
    PDFStrips strips;
    // Becomes the distance from the first baseline to the last. The start value cancels the step
    // after the last line, which nothing follows.
    float height = -paragraphStep;
    for (const Zeile& zeile : zeilen) {
        // A text with a long name wraps, and its amount stands on its last line.
        const float depth = TextDepth(zeile);
        // The line is captured by value, because `zeilen` is gone when the strips are printed.
        strips.push_back({.Height = LineHeight + depth,
                          .Print = [this, zeile, depth] { PrintZeile(zeile, depth); },
                          .KeepWithNext = zeile.art == Zeile::Einkommen});
        // An income leaves no rest (12 - 12), so its tax is the very next strip and `KeepWithNext`
        // holds the two together. Other lines leave 22 - 12 = 10.
        if (const float rest = stepBelow(zeile) - LineHeight; rest > 0) strips.push_back({.Height = rest});
        height += stepBelow(zeile) + depth;
    }
    // Under the form the calculation ends as low as it may, but begins no higher than `highestStart`.
    anfang_ = std::clamp(lowestLine + height, usualStart, highestStart) + LineHeight;
    // One assessed buyer without wrapped texts or a carried loss gives a height of 90, and 75 + 90
    // is raised to 250. Each further one adds 68: three give 75 + 226 = 301, which is used as it
    // is, and four give 369, cut to 310, so the rest needs another sheet.
    return Paginate(strips, Oberkante() - lowestLine, Oberkante() - anfang_);
}

float CAnlageV::Oberkante() const {
    // 800 - 44 + 12 = 768, which puts the first baseline of a following sheet two paragraph steps
    // below the top.
    return sheetTop - 2 * paragraphStep + LineHeight;
}

int CAnlageV::PageCount() {
    return static_cast<int>(Blaetter().size());
}

void CAnlageV::Pdf() {
    const std::vector<PDFStrips> blaetter = Blaetter();
    for (const PDFStrips& blatt : blaetter) {
        // Compares addresses, so the loop has to go by reference. `PrintZeile` reads the flag to
        // draw the arrow only on the sheet with the form. Without a property there is just this
        // one sheet, and the branch that uses `Immobilie` is not reached.
        unterVordruck_ = &blatt == &blaetter.front();
        BeginPage(sheetTop);
        if (unterVordruck_)
            DrawAnlageVVordruck(*this, Immobilie, Formularjahr());
        else
            ++Immobilie->Seitenzaehler;
        Y = unterVordruck_ ? anfang_ : Oberkante();
        PrintStrips(*this, blatt);
        PdfPageFooter();
    }
}

void CAnlageV::PrintBetrag(const CMoney& betrag, float right) {
    ShowRight("€", right - euroSignGap);
    ShowFitted(betrag.Text(CMoney::WholeWithZero), right, Y, euroSignGap - 3, PDF_RIGHT);
}

float CAnlageV::TextX(const Zeile& zeile) const {
    return zeile.art == Zeile::Steuer ? LeftX + 10 : LeftX;
}

// Every text ends before the income column's euro sign, even if its own amount stands in the tax
// column.
float CAnlageV::TextWidth(const Zeile& zeile) const {
    return einkommenX - euroSignGap - 10 - TextX(zeile);
}

void CAnlageV::UseFontOf(const Zeile& zeile) {
    const bool summe = zeile.art == Zeile::Ersparnis;
    UseFont(summe ? FontBold : FontNormal, summe ? FontSize + 2 : FontSize);
}

// Measures with the font and width that `PrintZeile` draws with. If the two differed, wrapped
// lines would overlap or leave gaps.
float CAnlageV::TextDepth(const Zeile& zeile) {
    UseFontOf(zeile);
    const float depth = DepthWhenWrapped(zeile.text, TextWidth(zeile));
    UseFont(FontNormal);
    return depth;
}

void CAnlageV::PrintZeile(const Zeile& zeile, float depth) {
    UseFontOf(zeile);
    // `Y` is the baseline of the last line, where the amount stands, so a wrapped text starts
    // `depth` above it.
    ShowWrapped(zeile.text, TextX(zeile), Y + depth, TextWidth(zeile));

    switch (zeile.art) {
        case Zeile::Durchschnittssatz: return;
        case Zeile::Einkommen: return PrintBetrag(zeile.betrag, einkommenX);
        case Zeile::Steuer: return PrintBetrag(zeile.betrag, steuerX);
        case Zeile::Verlust:
        case Zeile::Verlustvortrag:
            PrintBetrag(zeile.betrag, einkommenX);
            Rule(LeftX, einkommenX, Y - 5, 1);
            if (zeile.art != Zeile::Verlust || !unterVordruck_) return;
            // An arrow leads here from the amount in line 14 of the form.
            StrokeLine(545, 393, 413, Y + 10);
            return StrokeLine(413, Y + 10, 413, Y + 15);
        case Zeile::Ersparnis:
            Rule(LeftX, RightX, Y + paragraphStep - 5, 1);
            PrintBetrag(zeile.betrag, steuerX);
            // Two rules close together underline the final amount twice.
            for (float drop : {5, 7}) Rule(502, RightX, Y - drop, 1);
    }
}
