// The invoice with positions of its own as a PDF.

#include <algorithm>

#include "estavio/forms/agb_seite.h"
#include "estavio/parties/adresse.h"
#include "kdMercato/records/belegzahlen.h"
#include "kdMercato/records/rechnungy.h"

namespace {

/// The column of the designation, from the left edge.
constexpr float textX = 81;
constexpr float textWidth = 250;
/// The right edge of the unit price, from the right edge, and the room it has.
constexpr float preisX = 70;
constexpr float preisWidth = 65;
/// The lowest line of a position, clear of the maker's line.
constexpr float textBottomY = 120;

}  // namespace

void CRechnungY::Pdf() {
    // Without a start date, or with an end that is not later than the start, the invoice already
    // loaded is printed.
    if (DatumVon.Long() <= 0 || DatumBis <= DatumVon) return PrintPdf();
    for (const CRow& row :
         SelectWhere("Datum>=%ld AND Datum<=%ld ORDER BY Rechnungsnummer", DatumVon.Long(), DatumBis.Long())) {
        // Overwrites this object, so after the loop it holds the last invoice of the range.
        GetData(row);
        PrintPdf();
    }
}

void CRechnungY::PrintPdf() {
    BeginDocument();
    PdfSpalten();
    // The pages are laid out twice: this run counts them, the next prints them with the count in
    // their page numbers. PdfSeiten must therefore come out the same both times.
    seiten_ = CountPages([this] { PdfSeiten(); });
    PdfSeiten();
    PdfAGB();
}

void CRechnungY::PdfSeiten() {
    PdfKopf(true);
    PdfAbsatz(Liefersatz(true), FontBold, textBottomY);
    PdfAbsatz(Obertext, FontNormal, textBottomY);

    // Asks for two lines beforehand, so that the table does not begin at the very foot of a page.
    KeepTogether(2 * LineHeight, textBottomY);
    BeginTable();
    // Reset along with the query, or the printing run would add to the sum of the counting run.
    SummePreis = 0;
    PositionQuery.Cancel();
    while ((AktPosition = GetNextRechnungsposition())) PdfPosition();
    EndTable();

    nl(2);
    // Prints the totals from SummePreis, so it has to follow the last position.
    PdfPageFooter();
}

void CRechnungY::PdfSpalten() {
    AddColumn("Position", AktPosition, LeftX);
    AddColumn("Menge", Position.Menge, LeftX + 60, PDF_CENTER);
    AddColumn("Bezeichnung", Position.Bezeichnung, LeftX + textX);
    AddColumn("Einzelpreis €", Position.Einzelpreis, RightX - preisX, PDF_RIGHT);
    AddColumn("Preis €", Gesamtpreis, RightX, PDF_RIGHT);
}

void CRechnungY::PdfKopf(bool mitAnschrift) {
    CAdresse adresse;
    adresse.Seek(IDAdr);
    PdfPageHeader();
    PdfBearbeiterUndKunde(IDUser, adresse.Kundennummer);
    if (mitAnschrift) PdfAnschrift(adresse);
    nl(4);
    PdfTitle(Format("%s %s", Belegart(), Rechnungsnummer.Str()), Datum.Text());
}

void CRechnungY::PdfPosition() {
    const float textSize = FontSize - 2;
    const float textGap = 0.7f * LineHeight;
    // Measured with the widths, fonts and sizes that FlowText gets below. If one side changes
    // alone, the room kept no longer fits the text.
    float depth = LineHeight + WrappedDepth(Position.Bezeichnung, textWidth, FontBold, FontSize);
    if (!Position.Text.empty()) depth += textGap + WrappedDepth(Position.Text, textWidth, FontNormal, textSize);
    KeepTogether(depth, textBottomY);

    Gesamtpreis = Betrag(Position);
    SummePreis = PlusZeile(SummePreis.Value(), Gesamtpreis.Value());
    nl(1);
    UseFont(FontNormal);
    ShowCentered(std::to_string(AktPosition), LeftX + 19);
    // Centred on 59 with a width of 40, the quantity reaches from 39 to 79 and stays clear of the
    // designation at 81.
    ShowFitted(Mengentext(Position.Menge.Value()), LeftX + 59, Y, 40, PDF_CENTER);
    // Every line can be checked: quantity times this price, rounded to the cent, is its amount.
    ShowFitted(Preistext(Position.Einzelpreis.Value()), RightX - preisX, Y, preisWidth, PDF_RIGHT);
    ShowRight(Gesamtpreis.Text(CMoney::OwnDecimals, true), RightX);
    FlowText(Position.Bezeichnung, LeftX + textX, textWidth, FontBold, FontSize, textBottomY);
    if (Position.Text.empty()) return;
    Y -= textGap;
    FlowText(Position.Text, LeftX + textX, textWidth, FontNormal, textSize, textBottomY);
}

void CRechnungY::PdfPageFooter() {
    KeepTogether(4 * LineHeight, ClosingBottomY);
    // Y falls down the page, so the totals of a short invoice drop to TotalsY, while a longer one
    // has them below its last position.
    Y = std::min(Y, TotalsY);
    PdfRule();
    PdfSumme("Gesamt", SummePreis);
    PdfMwStUndBrutto(MwStProzent(), SummePreis, MwStAuf(SummePreis));
    PdfUntertext(Untertext);
    EndBusinessPage(SeiteVonMehreren(PageCounter, seiten_));
}

void CRechnungY::PdfNextPage() {
    // A page that is full closes without totals, and the next one leaves out the address.
    EndBusinessPage(SeiteVonMehreren(PageCounter, seiten_));
    PdfKopf(false);
}

void CRechnungY::PdfAGB() {
    // Comes after PdfSeiten and is not part of the count in seiten_.
    CAGBSeite agb;
    agb.Briefpapier2 = Briefpapier2;
    agb.Assign(this);
    agb.Pdf();
}
