#include "estavio/pages/werzahltwas.h"

#include <utility>

#include "estavio/pages/diagramm_pdf.h"
#include "estavio/pages/lastenverteilung.h"
#include "estavio/pdf/html_marks.h"

namespace {

constexpr float untersteZeile = 62;
constexpr float kleinsteSchrift = 5;

}  // namespace

void CWerZahltWas::Pdf() {
    if (!Immobilie) return;
    const Lastenverteilung lasten(*Immobilie, Lastenverteilung::Pdf);

    LeftX = 50;
    LineHeight = 14;
    FontSize = 11;
    BeginPage(430);
    PrintTorte(lasten);

    UseFont(FontBold, 16);
    ShowLeft(Lastenverteilung::Ueberschrift, LeftX);
    nl(2);
    SchriftAnpassen(lasten);
    PrintErlaeuterungen(lasten, "");
    PdfPageFooter();
}

void CWerZahltWas::PrintTorte(const Lastenverteilung& lasten) {
    CTortenDiagramm torte = lasten.Torte();
    const MemBlock bild = torte.ZeichnenPDF(nullptr, torte.Reihe1.size(), static_cast<int>(TextAreaWidth()), 400);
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
