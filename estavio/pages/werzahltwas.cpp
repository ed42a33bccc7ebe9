#include "estavio/pages/werzahltwas.h"

#include <utility>

#include "estavio/pages/diagramm_pdf.h"
#include "estavio/pages/lastenverteilung.h"
#include "estavio/pdf/html_marks.h"

namespace {

constexpr float untersteZeile = 62;
constexpr float kleinsteSchrift = 5;
constexpr float linkerRand = 50;
constexpr int torteHoehe = 400;

/// The pie in the PDF's width for it.
charts::Drawing Torte(const CTortenDiagramm& torte, float breite) {
    return torte.EntwurfPDF(torte.Reihe1.size(), static_cast<int>(breite), torteHoehe);
}

}  // namespace

void CWerZahltWas::StartCharts() {
    frueh_.reset();
    if (!Immobilie) return;
    // The page's own margins are set when it prints.
    std::vector<charts::Drawing> torte{
        Torte(Lastenverteilung(*Immobilie, Lastenverteilung::Pdf).Torte(), RightX - linkerRand)};
    frueh_ = std::make_unique<charts::Batch>(std::move(torte));
}

void CWerZahltWas::Pdf() {
    std::unique_ptr<charts::Batch> frueh = std::move(frueh_);
    if (!Immobilie) return;
    const Lastenverteilung lasten(*Immobilie, Lastenverteilung::Pdf);

    LeftX = linkerRand;
    LineHeight = 14;
    FontSize = 11;
    BeginPage(430);
    PrintTorte(lasten, std::move(frueh));

    UseFont(FontBold, 16);
    ShowLeft(Lastenverteilung::Ueberschrift, LeftX);
    nl(2);
    SchriftAnpassen(lasten);
    PrintErlaeuterungen(lasten, "");
    PdfPageFooter();
}

void CWerZahltWas::PrintTorte(const Lastenverteilung& lasten, std::unique_ptr<charts::Batch> frueh) {
    CTortenDiagramm torte = lasten.Torte();
    // The pie begun early is used only if it is the one that the values give now.
    const MemBlock bild =
        torte.HaltenPDF(charts::Batch::Reusing(std::move(frueh), {Torte(torte, TextAreaWidth())})->Take(0));
    PrintDiagramm(*this, bild, LeftX, 450, TextAreaWidth(), 350);
}

/// All five paragraphs and a list of special repayments do not fit at the usual size.
void CWerZahltWas::SchriftAnpassen(const Lastenverteilung& lasten) {
    const float oben = Y;
    for (; FontSize > kleinsteSchrift; FontSize -= 0.5f, LineHeight -= 0.75f) {
        PrintErlaeuterungen(lasten, "blind");
        if (std::exchange(Y, oben) >= untersteZeile) return;
    }
}

void CWerZahltWas::PrintErlaeuterungen(const Lastenverteilung& lasten, const char* mode) {
    const auto print = [&](int font, const std::string& text) {
        UseFont(font);
        LowestY = Y;
        ShowBoxed(PdfText(text), LeftX, Y, TextAreaWidth(), "left", mode);
        Y = LowestY;
    };
    print(FontNormal, lasten.Einleitung());
    for (const auto& [titel, text, vorspann] : lasten.Absaetze()) {
        nl(2);
        print(FontBold, titel);
        nl(1);
        if (!vorspann.empty()) {
            print(FontNormal, vorspann);
            nl(1);
        }
        print(FontNormal, text);
    }
}
