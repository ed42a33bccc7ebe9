#include "kdMercato/printing/backorder.h"

#include <algorithm>

#include "estavio/parties/adresse.h"
#include "kdMercato/records/belege.h"

namespace {

/// No line begins below this.
constexpr float umbruchY = 200;
constexpr float footY = 160;
/// The lowest line of text above the foot's rule.
constexpr float textBottomY = 172;

}  // namespace

CResult CBackorder::SelectBestellungen() {
    CWare ware;
    const char* waren = ware.GetFullTableName();
    const char* buchungen = ware.Warengeschichte.GetFullTableName();
    return ware.NewQuery(
        "SELECT W.*, Offen.GesamtMenge FROM (SELECT MIN(S.ID) AS ID, COUNT(*) AS GesamtMenge FROM %s S"
        " WHERE S.Referenz1 LIKE '%s%%' AND EXISTS (SELECT 1 FROM %s WHERE IDWare=S.ID AND ALRType=%d)"
        " AND NOT EXISTS (SELECT 1 FROM %s WHERE IDWare=S.ID AND ALRType=%d) GROUP BY S.Referenz1) Offen"
        " JOIN %s W ON W.ID=Offen.ID ORDER BY W.Referenz1",
        waren, Escape(Referenz).c_str(), buchungen, alr::Bestellung, buchungen, alr::Wareneingang, waren);
}

CResult CBackorder::SelectAuftragspositionen() {
    CAuftrag auftrag;
    const std::string kunde = Listenart == AuftraegeDesKunden ? Format(" AND A.IDAdr=%u", IDAdr) : "";
    return auftrag.NewQuery(
        "SELECT AP.*, A.Nummer AS Auftragsnummer, A.Datum AS AuftragsDatum, Adr.Suchbegriff, %s AS GesamtMenge"
        " FROM %s A JOIN %s AP ON AP.IDAuftrag=A.ID LEFT JOIN %s Adr ON Adr.ID=A.IDAdr"
        " WHERE AP.Referenz1 LIKE '%s%%'%s HAVING GesamtMenge!=0 ORDER BY AP.Referenz1, AP.ID",
        CAuftragsPos::OffeneMengeSql().c_str(), auftrag.GetFullTableName(), auftrag.Position.GetFullTableName(),
        CAdresse().GetFullTableName(), Escape(Referenz).c_str(), kunde.c_str());
}

int CBackorder::GetNextPosition() {
    const CRow* row = Result.Next(
        [&] { return RowsOf(Listenart == OffeneBestellungen ? SelectBestellungen() : SelectAuftragspositionen()); });
    if (!row) return 0;

    Position.GetData(*row);
    KundeText = row->GetField("Suchbegriff");
    AuftragText = row->GetField("Auftragsnummer") + ", " + row->GetDatumField("AuftragsDatum").Text(DATUM_KURZ);
    OffeneMenge = row->GetMoneyField("GesamtMenge");
    Zeilenwert = OffeneMenge * Position.Einzelpreis;
    MengeText = OffeneMenge.ShortText() + " " + Position.MengenEinheit;
    SummeMenge += OffeneMenge;
    SummeWert += Zeilenwert;
    return Result.Number();
}

void CBackorder::Pdf() {
    BeginDocument();
    PdfSpalten();
    PdfPageHeader();
    BeginTable(2);

    SummeMenge = 0;
    SummeWert = 0;
    Position.Blank();
    Result.Cancel();
    while ((Zeile = GetNextPosition())) {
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
    const bool mitPreis = Listenart == AuftraegeDesKunden;
    const float textRight = RightX - (mitPreis ? 55 : 0);
    AddArtikelColumns(Position, x, std::min(200.0f, textRight - x - TextOffset));
    if (mitPreis)
        AddColumn("Preis €", Zeilenwert, RightX, PDF_RIGHT);
    else
        AddEdgeColumn();
}

/// The manufacturer's address when the list is limited to references, else the customer's.
unsigned CBackorder::KopfAdresse() const {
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
    Y = footY;
    PdfRule();
    if (last) PdfGesamtmenge(SummeMenge.ShortText() + " " + Position.MengenEinheit);
    if (last && Listenart != OffeneBestellungen) {
        ShowRight("Gesamtpreis", RightX - 80);
        ShowRight(SummeWert.Text(), RightX);
    }
    CPDF::PdfPageFooter("");
}

void CBackorder::PdfNextPage() {
    PdfPageFooter(false);
    PdfPageHeader();
}
