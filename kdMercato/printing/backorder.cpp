/*
 * Prints the open positions that Listenart selects as one table. PdfSpalten binds the columns to
 * members once; after that GetNextPosition fills those members from a row and PdfArtikelRow prints
 * what they hold, so both must work on the same objects. BreakPage reaches PdfNextPage, which
 * closes the page without totals and begins another.
 */
#include "kdMercato/printing/backorder.h"

#include <algorithm>

#include "estavio/parties/adresse.h"
#include "kdMercato/records/belegzahlen.h"
#include "kdMercato/records/waren_abfragen.h"

namespace {

/// No line begins below this.
constexpr float umbruchY = 200;
// PdfRule draws at Y + 12 - 6, here 166, so text that ends at 172 stays above the rule.
constexpr float footY = 160;
/// The lowest line of text above the foot's rule.
constexpr float textBottomY = 172;

}  // namespace

std::string CBackorder::Abfrage() const {
    if (Listenart == OffeneBestellungen) return abfrage::OffeneBestellungen(Referenz);
    if (Listenart == AuftraegeDesKunden) return abfrage::OffenePositionen(Referenz, IDAdr);
    return abfrage::OffenePositionen(Referenz);
}

int CBackorder::GetNextPosition() {
    const CRow* row = Result.Next([&] { return RowsOf(Position.Query(Abfrage())); });
    if (!row) return 0;

    Position.GetData(*row);
    KundeText = Kunde(*row);
    AuftragText = row->GetField("Auftragsnummer") + ", " + row->GetDatumField("AuftragsDatum").Text(DATUM_KURZ);
    OffeneMenge = row->GetMoneyField("Offen");
    Zeilenwert = Zeilenbetrag(OffeneMenge.Value(), Position.Einzelpreis.Value());
    MengeText = Mengentext(OffeneMenge.Value()) + " " + Position.MengenEinheit;
    SummeMenge += OffeneMenge;
    SummeWert = PlusZeile(SummeWert.Value(), Zeilenwert.Value());
    return Result.Number();
}

/// The customer's search term, or where there is none, the customer's name as an address block gives it.
std::string CBackorder::Kunde(const CRow& row) {
    std::string suchbegriff = row.GetField("Suchbegriff");
    if (!suchbegriff.empty()) return suchbegriff;
    const unsigned idAdr = static_cast<unsigned>(row.GetIntField("IDKunde"));
    // try_emplace puts in an empty name for a new address, so an address that cannot be found is
    // also looked up only once in a print.
    const auto [name, neu] = kundennamen_.try_emplace(idAdr);
    if (CAdresse adresse; neu && idAdr && adresse.Seek(idAdr)) name->second = adresse.GetName();
    return name->second;
}

void CBackorder::Pdf() {
    BeginDocument();
    kundennamen_.clear();
    PdfSpalten();
    PdfPageHeader();
    BeginTable(2);

    SummeMenge = 0;
    SummeWert = 0;
    Position.Blank();
    Result.Cancel();
    while ((Zeile = GetNextPosition())) {
        // The first test looks at where a row begins, the second at where it ends: a row 40 deep
        // at 205 passes the first but would reach 165, so KeepTogether breaks the page.
        if (Y < umbruchY) BreakPage();
        KeepTogether(ArtikelRowDepth(Position.Text), textBottomY);
        PdfArtikelRow(MengeText, Position.Text, textBottomY);
    }
    EndTable();
    PdfPageFooter(true);
}

void CBackorder::PdfSpalten() {
    constexpr float spalte = 80;
    float x = LeftX;
    if (Listenart == AlleAuftraege) {
        AddColumn("Kunde", KundeText, x, PDF_LEFT, spalte - 4);
        x += spalte;
    }
    if (Listenart != OffeneBestellungen) {
        AddColumn("Auftrag, vom", AuftragText, x);
        x += spalte;
    }
    const bool mitPreis = MitPreis();
    const float textRight = RightX - (mitPreis ? 55 : 0);
    // The designation gets 200 points or, when the columns before it leave less room, what remains
    // up to textRight.
    AddArtikelColumns(Position, x, std::min(200.0f, textRight - x - TextOffset));
    if (mitPreis)
        AddColumn("Preis €", Zeilenwert, RightX, PDF_RIGHT);
    else
        AddEdgeColumn();
}

/// The manufacturer's address when the list is limited to references, else the customer's.
unsigned CBackorder::KopfAdresse() const {
    // A reference decides whatever the Listenart, so a customer's list limited to references shows
    // the manufacturer's number.
    if (Referenz.empty()) return IDAdr;
    CHersteller hersteller;
    hersteller = Referenz.c_str();
    return hersteller.IDAdr;
}

void CBackorder::PdfPageHeader() {
    CPDF::PdfPageHeader();
    Y = HeadY;
    if (CAdresse adresse; adresse.Seek(KopfAdresse())) {
        Y -= 10;
        PdfInfo("Kundennummer:", adresse.Kundennummer);
        nl(4);
    }
    PdfTitle("Backorder", CDatum::Heute().Text());
}

void CBackorder::PdfPageFooter(bool last) {
    // The foot stands at a fixed height, wherever the last row ended.
    Y = footY;
    PdfRule();
    if (last) PdfGesamtmenge(Mengentext(SummeMenge.Value()) + " " + Position.MengenEinheit);
    // The total of the prices is that of the printed lines, so only a list that prints them has it.
    if (last && MitPreis()) {
        ShowRight("Gesamtpreis", RightX - 80);
        ShowRight(SummeWert.Text(CMoney::OwnDecimals, true), RightX);
    }
    CPDF::PdfPageFooter("");
}

void CBackorder::PdfNextPage() {
    PdfPageFooter(false);
    PdfPageHeader();
}
