#include "estavio/pages/deckblatt.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "estavio/api/page_kinds.h"
#include "estavio/pdf/html_marks.h"
#include "estavio/pdf/xpicture.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobild.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr float oben = 730;
constexpr float schrift = 20;
constexpr float zeilenhoehe = 20;
constexpr float seitenrand = 40;
/// Between columns of addresses.
constexpr float spaltenabstand = 20;
/// Addresses and picture end here; the intermediary stands below.
constexpr float unten = 200;
constexpr float bildbreite = 400;
constexpr float bildformat = 0.75;
/// A picture that would have to be lower than this is left out.
constexpr float kleinsteBildhoehe = 40;

std::vector<std::string> Zeilen(std::string_view text) {
    std::vector<std::string> zeilen(1);
    for (const char zeichen : text)
        if (zeichen == '\n')
            zeilen.emplace_back();
        else
            zeilen.back() += zeichen;
    return zeilen;
}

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
    if (Immobilie->HatErwerberAnschriften()) PrintZentriert("für");
    nl(einErwerber ? 5.5 : 1.5);
}

/// The buyers, the first ones in the left column, with a line between each two as `CImmobilie::listErwerber`.
std::vector<std::string> CDeckblatt::Spalten(const std::vector<std::string>& erwerber, std::size_t anzahl) {
    std::vector<std::string> spalten(anzahl);
    const std::size_t jeSpalte = std::max<std::size_t>(1, (erwerber.size() + anzahl - 1) / anzahl);
    for (std::size_t i = 0; i < erwerber.size(); ++i) {
        std::string& spalte = spalten[std::min(i / jeSpalte, anzahl - 1)];
        spalte += (spalte.empty() ? "" : "<BR>") + erwerber[i];
    }
    for (std::string& spalte : spalten) spalte = PdfText(spalte);
    return spalten;
}

/// "Frau Dr. Anna Müller, Am Schloßgarten 5, 70173 Stuttgart"
std::string CDeckblatt::AufEinerZeile(const CErwerber& erwerber) {
    std::vector<std::string> teile;
    for (std::string& teil : Zeilen(Replaced(erwerber.GetAdresse(), "<BR>", "\n")))
        if (!teil.empty()) teile.push_back(std::move(teil));
    std::string zeile;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // The salutation stands before the name.
        const bool anrede = i == 1 && !erwerber.Person.Anrede.empty();
        zeile += (i == 0 ? "" : anrede ? " " : ", ") + teile[i];
    }
    return zeile;
}

float CDeckblatt::Spaltenbreite(const Satz& satz) const {
    const auto spalten = static_cast<float>(satz.spalten.size());
    return (PageWidth - 2 * seitenrand - (spalten - 1) * spaltenabstand) / spalten;
}

/// The largest whole size from the normal one down to the readable one at which the columns fit into `hoehe`, and
/// lines that stand alone need not wrap; 0 when there is none.
float CDeckblatt::Groesse(const Satz& satz, float hoehe) {
    const float breite = Spaltenbreite(satz);
    for (float groesse = schrift; groesse >= SmallestReadableSize; --groesse) {
        UseFont(FontNormal, groesse);
        const auto passt = [&](const std::string& spalte) {
            if (GetHeightWhenShowBoxed(spalte, seitenrand, Y, breite, "center") > hoehe) return false;
            return !satz.zeilen || std::ranges::all_of(Zeilen(spalte), [&](const std::string& zeile) {
                return PdfLib->stringwidth(zeile) <= breite;
            });
        };
        if (std::ranges::all_of(satz.spalten, passt)) return groesse;
    }
    return 0;
}

void CDeckblatt::PrintErwerber() {
    std::vector<std::string> bloecke, zeilen;
    for (const CErwerber* erwerber : Immobilie->Erwerber.Leading()) {
        bloecke.push_back(erwerber->GetAdresse());
        zeilen.push_back(AufEinerZeile(*erwerber));
    }
    // The buyers stand one below the other as on an envelope, as large as the room down to the intermediary allows;
    // the picture gives way first. Where they would have to shrink below the readable size, they stand in two
    // columns, or each on a line of its own in one column or more, whichever keeps them largest.
    const std::vector<Satz> saetze = {{Spalten(bloecke, 1), false},
                                      {Spalten(bloecke, 2), false},
                                      {Spalten(zeilen, 1), true},
                                      {Spalten(zeilen, 2), true},
                                      {Spalten(zeilen, 3), true}};
    const float platz = Y - unten;
    const Satz* satz = &saetze.front();
    float groesse = Groesse(*satz, platz);
    if (groesse == 0) {
        // More than even three columns of lines can hold print there at the readable size.
        satz = &saetze.back();
        for (std::size_t i = 1; i < saetze.size(); ++i)
            if (const float passend = Groesse(saetze[i], platz); passend > groesse) {
                satz = &saetze[i];
                groesse = passend;
            }
        groesse = std::max(groesse, SmallestReadableSize);
    }

    UseFont(FontNormal, groesse);
    const float breite = Spaltenbreite(*satz);
    const float anfang = Y;
    float ende = Y;
    for (std::size_t i = 0; i < satz->spalten.size(); ++i) {
        Y = anfang;
        ShowParagraph(satz->spalten[i], seitenrand + static_cast<float>(i) * (breite + spaltenabstand), breite,
                      "center");
        ende = std::min(ende, Y);
    }
    Y = ende;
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
