#include "estavio/pages/deckblatt.h"

#include <utility>

#include "estavio/api/page_kinds.h"
#include "estavio/pdf/html_marks.h"
#include "estavio/pdf/xpicture.h"
#include "estavio/property/immobild.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr float oben = 730;
constexpr float schrift = 20;
constexpr float zeilenhoehe = 20;
constexpr float seitenrand = 40;
/// Addresses and picture end here; the intermediary stands below.
constexpr float unten = 200;
constexpr float bildbreite = 400;
constexpr float bildformat = 0.75;
/// A picture that would have to be lower than this is left out.
constexpr float kleinsteBildhoehe = 40;

}  // namespace

void CDeckblatt::Pdf() {
    LineHeight = zeilenhoehe;
    BeginPage(oben, true);
    PrintTitel();
    PrintErwerber();
    PrintBild();
    PrintVermittler();
    PrintFuss();
}

void CDeckblatt::PrintZentriert(const std::string& text) {
    ShowFitted(text, PageWidth / 2, Y, PageWidth - 2 * seitenrand, PDF_CENTER);
}

void CDeckblatt::PrintTitel() {
    const bool einErwerber = Immobilie->GetErwerberAnzahl() == 1;
    UseFont(FontBold, schrift);
    PrintZentriert(Immobilie->Finanzierungsvorschlag);
    nl(einErwerber ? 2 : 1.2);
    // "für" leads to the buyers' addresses, and is left out without them.
    if (!Trimmed(Replaced(Immobilie->listErwerber(1), "<BR>", "")).empty()) PrintZentriert("für");
    nl(einErwerber ? 5.5 : 1.5);
}

void CDeckblatt::PrintErwerber() {
    const std::string anschriften = PdfText(Immobilie->listErwerber(1));
    const float breite = PageWidth - 2 * seitenrand;
    // The addresses of many buyers would run into the intermediary.
    for (float groesse = schrift; groesse >= SmallestSize; --groesse) {
        UseFont(FontNormal, groesse);
        if (GetHeightWhenShowBoxed(anschriften, seitenrand, Y, breite, "center") <= Y - unten) break;
    }
    ShowParagraph(anschriften, seitenrand, breite, "center");
    nl(2);
}

/// The kit's handle; negative without a picture.
int CDeckblatt::BildLaden() {
    if (const unsigned id = CImmoBild().Get(Immobilie->ID, page_kind::Deckblatt))
        if (const std::optional<std::string> jpeg = CXPicture().ReadJpeg(id)) return LoadPicture(*jpeg);

    if (Immobilie->DeckblattBild.empty()) {
        const char* trenner = Programmpfad.empty() || Programmpfad.ends_with('/') ? "" : "/";
        Immobilie->DeckblattBild = Programmpfad + trenner + "pictures/Deckblatt.jpg";
    }
    return PdfLib->load_image("jpeg", Immobilie->DeckblattBild);
}

/// Centred between the cursor and the intermediary. A small picture is not enlarged.
void CDeckblatt::PrintBild() {
    const int bild = BildLaden();
    if (bild < 0) return;
    const auto pixelBreite = static_cast<float>(PdfLib->get_value("imagewidth", bild));
    const bool klein = pixelBreite < bildbreite && PdfLib->get_value("imageheight", bild) < bildbreite * bildformat;
    const float breite = klein ? pixelBreite : bildbreite;

    // The box may take a line of the free room above and below; one that would touch the texts is made lower.
    const float platz = Y - unten;
    const bool passt = breite * bildformat <= platz + 2 * zeilenhoehe;
    const float hoehe = passt ? breite * bildformat : platz;
    if (passt || hoehe >= kleinsteBildhoehe)
        FitPicture(bild, (PageWidth - breite) / 2, unten + (platz - hoehe) / 2, breite, hoehe);
    PdfLib->close_image(bild);
}

void CDeckblatt::PrintVermittler() {
    if (Trimmed(Immobilie->Vermittler).empty()) return;
    UseFont(FontNormal, schrift);
    Y = unten;
    nl(2);
    PrintZentriert("überreicht von");
    nl(2);
    PrintZentriert(Immobilie->Vermittler);
}

void CDeckblatt::PrintFuss() {
    // A foot that knows no property has no page number.
    CImmobilie* const immobilie = std::exchange(Immobilie, nullptr);
    PdfPageFooter();
    Immobilie = immobilie;
}
