#include "estavio/pages/immografiken.h"

#include <algorithm>
#include <utility>

#include "estavio/pages/diagramm_pdf.h"
#include "estavio/pages/jahresgrafik.h"
#include "estavio/pdf/html_marks.h"
#include "estavio/property/immobilie.h"
#include "platform/charts/batch.h"

namespace {

constexpr float grafikhoehe = 260;
constexpr float leerzeilen = 2;  ///< Between two charts.
constexpr float untersteZeile = 62;
constexpr float kleinsteSchrift = 5;

std::string Erlaeuterung(const Jahresgrafik& grafik) {
    return PdfText(grafik.Text("\n"));
}

}  // namespace

int CImmoGrafiken::PageCount() {
    return Immobilie ? Immobilie->GrafikPageCount() : 0;
}

namespace {

std::vector<charts::Drawing> Entwuerfe(std::vector<Jahresgrafik>& grafiken) {
    std::vector<charts::Drawing> entwuerfe;
    for (Jahresgrafik& grafik : grafiken) entwuerfe.push_back(grafik.JpegEntwurf());
    return entwuerfe;
}

}  // namespace

void CImmoGrafiken::StartCharts() {
    frueh_.reset();
    if (PageCount() == 0) return;
    std::vector<Jahresgrafik> grafiken = Jahresgrafik::Gewaehlte(*Immobilie);
    frueh_ = std::make_unique<charts::Batch>(Entwuerfe(grafiken));
}

void CImmoGrafiken::Pdf() {
    std::unique_ptr<charts::Batch> frueh = std::move(frueh_);
    if (PageCount() == 0) return;
    // The values are worked out again: a chart begun early is used only if it is the one that they give now. All
    // charts are known before the first sheet: they are drawn side by side while the sheets are laid out.
    std::vector<Jahresgrafik> grafiken = Jahresgrafik::Gewaehlte(*Immobilie);
    const std::unique_ptr<charts::Batch> bilder = charts::Batch::Reusing(std::move(frueh), Entwuerfe(grafiken));
    for (std::size_t erste = 0; erste < grafiken.size(); erste += Jahresgrafik::jeBlatt)
        PrintBlatt(std::span(grafiken).subspan(erste, std::min(Jahresgrafik::jeBlatt, grafiken.size() - erste)),
                   *bilder, erste);
}

void CImmoGrafiken::PdfPageHeader() {
    BeginPage(PageHeight - 70);
    LineHeight = 16;
    textgroesse_ = FontSize;
}

void CImmoGrafiken::PrintBlatt(std::span<Jahresgrafik> grafiken, charts::Batch& bilder, std::size_t erstes) {
    PdfPageHeader();
    textgroesse_ = PassendeTextgroesse(grafiken);
    for (std::size_t i = 0; i < grafiken.size(); ++i) {
        if (i > 0) nl(leerzeilen);
        Jahresgrafik& grafik = grafiken[i];
        PDFPrintGrafik(grafik.AlsJpeg(bilder.Take(erstes + i)), grafik.Titel(), Erlaeuterung(grafik));
    }
    ++Immobilie->Seitenzaehler;
    PdfPageFooter();
}

/// `FontSize`, unless a user's own texts would then run into the foot.
float CImmoGrafiken::PassendeTextgroesse(std::span<const Jahresgrafik> grafiken) {
    const auto letzteZeile = [&](float groesse) {
        UseFont(FontNormal, groesse);
        float y = Y + leerzeilen * LineHeight;
        for (const Jahresgrafik& grafik : grafiken) {
            const float text = GetHeightWhenShowBoxed(Erlaeuterung(grafik), LeftX, y, TextAreaWidth(), "left");
            y -= (leerzeilen + 1) * LineHeight + grafikhoehe + text - groesse;
        }
        return y;
    };
    float groesse = FontSize;
    while (groesse > kleinsteSchrift && letzteZeile(groesse) < untersteZeile) groesse -= 0.5f;
    return groesse;
}

void CImmoGrafiken::PDFPrintGrafik(const MemBlock& block, const std::string& title, const std::string& text) {
    Y -= grafikhoehe;
    PrintDiagramm(*this, block, LeftX, Y, TextAreaWidth(), grafikhoehe);
    nl(1);
    // The title stands in the free margin at the top of the picture.
    UseFont(FontNormal, FontSize + 8);
    ShowBoxed(title, LeftX, Y + grafikhoehe, TextAreaWidth(), "center", "");
    UseFont(FontNormal, textgroesse_);
    ShowParagraph(text, LeftX, TextAreaWidth());
}
