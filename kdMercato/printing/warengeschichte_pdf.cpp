// The printed history of a stock item.

#include "estavio/parties/adresse.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/kreditor.h"

namespace {

using Zeile = std::array<std::string, 4>;

// Heading text and booking rows both stop at this height, which leaves the space beneath it to the
// footer.
constexpr float lowestRowY = 90;

// The columns are kind, number, date and address. A supplier's document shows the supplier's own
// invoice number. A return takes the booking's date, because its parent is the note the item went
// out on and carries the earlier date.
Zeile ZeileVon(const CWarengeschichte& buchung) {
    const std::unique_ptr<CALR> beleg = LoadBeleg(buchung.ALRType, buchung.IDParent);
    const auto* kreditor = dynamic_cast<const CKreditor*>(beleg.get());
    const bool rueckgabe = buchung.ALRType == alr::AuswahlZurueck || buchung.ALRType == alr::KollektionZurueck;
    CAdresse adresse;
    return {alr::Name(buchung.ALRType), kreditor ? kreditor->Rechnungsnummer : beleg->Nummer.Str(),
            (rueckgabe ? buchung.Datum : beleg->Datum).Text(), adresse.Seek(beleg->IDAdr) ? adresse.GetName() : ""};
}

}  // namespace

void CWarengeschichte::Pdf() {
    if (!CWare().Seek(IDWare)) return;
    BeginDocument();
    // Both runs print the same bookings, whatever is booked meanwhile.
    const auto buchungen = ReadAll<CWarengeschichte>(SelectWhere("IDWare=%u", IDWare));
    // The counting run comes first because `PdfFuss` prints `seiten_` on page 1 already, before
    // the last page is known.
    seiten_ = CountPages([&] { PdfSeiten(buchungen); });
    PdfSeiten(buchungen);
}

void CWarengeschichte::PdfSeiten(const std::vector<CWarengeschichte>& buchungen) {
    PdfKopf();
    for (const CWarengeschichte& buchung : buchungen) {
        // Kinds without a name, such as `Umbau` or `AuftragsPosition`, are passed over before
        // `ZeileVon` tries to load a document for them.
        if (!*alr::Name(buchung.ALRType)) continue;
        // Reserves the same 1.5 lines that the next step moves down, so a row is not begun below
        // the limit.
        KeepTogether(1.5f * LineHeight, lowestRowY);
        nl(1.5f);
        PdfZeile(ZeileVon(buchung), FontNormal);
    }
    PdfFuss();
}

void CWarengeschichte::PdfFuss() {
    // Centred on the line of the maker's link, which the footer places.
    UseFont(FontNormal);
    ShowLine(SeiteVonMehreren(PageCounter, seiten_), HCenter(), Y > BottomY ? BottomY : Y - 12, PDF_CENTER);
    PdfPageFooter("");
}

void CWarengeschichte::PdfKopf() {
    CWare ware;
    ware.Seek(IDWare);
    PdfPageHeader();
    Y = 700;
    UseFont(FontBold, TitleSize);
    ShowLeft("Warenhistorie", LeftX);
    nl(3);
    FlowText(ware.Referenz1 + " " + Replaced(ware.Bezeichnung, "\n", " "), LeftX, TextAreaWidth(), FontNormal,
             FontSize + 2, lowestRowY);
    ShowLine("Gehäusenummer: " + ware.Seriennummer, LeftX, nl(1.5f), PDF_LEFT);
    nl(4.5f);
    PdfZeile({"Dokument", "Belegnummer", "Datum", "Adresse"}, FontBold);
    BlueRule(LeftX, RightX, Y - 6, 2);
    nl(1);
}

void CWarengeschichte::PdfZeile(const Zeile& texte, int font) {
    constexpr float gap = 5;
    // Five edges bound four columns. Each text is `gap` narrower than its column, the first 125 -
    // 5 = 120 wide; the last edge lies `gap` beyond `RightX`, so the address can use the full
    // width.
    const float kanten[] = {LeftX, LeftX + 125, LeftX + 240, RightX - 140, RightX + gap};
    UseFont(font);
    for (std::size_t i = 0; i < texte.size(); ++i) ShowFitted(texte[i], kanten[i], Y, kanten[i + 1] - kanten[i] - gap);
}

void CWarengeschichte::PdfNextPage() {
    PdfFuss();
    PdfKopf();
}
