// The printed form of the business documents.

#include "estavio/parties/lieferadresse.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/warenbestand.h"
#include "shared/datumzeit.h"

namespace {

/// A position, with the gap below it, must end above this.
constexpr float umbruchY = 220;
/// So this is the lowest line of text above the foot's rule.
constexpr float textBottomY = 238;

/// Whom the document goes to: a delivery note to the delivery address, if the customer has one.
CAdresse Empfaenger(int art, unsigned idAdr) {
    const unsigned idLieferAdr = art == alr::Lieferschein ? CLieferadresse().GetIDLieferAdr(idAdr) : 0;
    CAdresse adresse;
    adresse.Seek(idLieferAdr ? idLieferAdr : idAdr);
    return adresse;
}

}  // namespace

void CALR::Pdf() {
    BeginDocument();
    PdfSpalten();
    // Both runs print the same positions, whatever is booked meanwhile.
    const std::vector<Belegposition> positionen = ReadPositionen();
    PdfPageCount(positionen);
    PdfSeiten(positionen);
}

void CALR::PdfPageCount(const std::vector<Belegposition>& positionen) {
    Seitenzahl = CountPages([&] { PdfSeiten(positionen); });
}

void CALR::PdfSpalten() {
    AddArtikelColumns(*pPosition, LeftX, 200);
    if (!HasPreise()) return AddEdgeColumn();
    const std::string waehrung = GetWaehrung();
    AddColumn("Preis " + waehrung, stueckpreis_, RightX - 70, PDF_RIGHT);
    AddColumn("Gesamt " + waehrung, Gesamtpreis, RightX, PDF_RIGHT);
}

std::string CALR::GetWaehrung() const {
    return "€";
}

void CALR::PdfSeiten(const std::vector<Belegposition>& positionen) {
    AktSeite = 1;
    SummeMenge = 0;
    SummePreis = 0;
    pPosition->Blank();
    PdfPageHeader();

    KeepTogether(2 * LineHeight, textBottomY);
    BeginTable();
    PositionQuery.Start(positionen);
    for (unsigned letzteGruppe = 0; (AktPosition = GetNextPosition()); letzteGruppe = position_.gruppe)
        PdfPosition(position_.gruppe != letzteGruppe);
    EndTable();

    double menge = 0;
    for (const Belegposition& position : positionen) menge += position.menge;
    PdfSummen(menge);
    PdfUntertext(Untertext);
    PdfPageFooter();
}

void CALR::PdfPageHeader() {
    CPDF::PdfPageHeader();
    CAdresse empfaenger = Empfaenger(ALRType, IDAdr);
    PdfBearbeiterUndKunde(IDUser, empfaenger.Kundennummer);
    // The supplier's own document stays in the house; every other kind is sent, and names its recipient once.
    if (AktSeite < 2 && ALRType != alr::Wareneingang && empfaenger.ID) PdfAnschrift(empfaenger);
    nl(4);
    const bool nurOffene = NurOffenePositionen && (ALRType == alr::Auswahl || ALRType == alr::Kollektion);
    PdfTitle(GetPdfTitel(), Datum.Text(),
             nurOffene ? Format("(nur offene Positionen per %s)", CDatum::Heute().Str()) : "");
    if (AktSeite < 2) PdfAbsatz(Obertext, FontNormal, textBottomY);
}

void CWarenbestand::PdfPageHeader() {
    CDatumZeit jetzt;
    jetzt.Now();
    CPDF::PdfPageHeader();
    Y = 740;
    PdfTitle(GetPdfTitel(), Format("%s - %s", jetzt.Datum.Str(), jetzt.Zeit.Str()));
    Y = HeadY - LineHeight;
}

float CALR::PdfGetRowHeight() {
    return ArtikelRowDepth(PdfGetBeschreibung()) + RowGap();
}

void CALR::PdfPosition(bool neueGruppe) {
    KeepTogether(PdfGetRowHeight() + (neueGruppe ? LineHeight : 0), umbruchY);
    if (neueGruppe) {
        UseFont(FontBold);
        ShowCentered(GruppenTitel(), HCenter());
        nl(1);
    }
    PdfArtikelRow(MengeText, PdfGetBeschreibung(), textBottomY);
}

std::string CALR::GruppenTitel() const {
    const int art = position_.gruppenArt;
    if (!position_.gruppe) return Format("Ohne %s", alr::Name(art));
    const std::unique_ptr<CALR> beleg = LoadBeleg(art, position_.gruppe);
    return Format("%s %s vom %s", alr::Name(art), beleg->Nummer.Str(), beleg->Datum.Str());
}

void CALR::PdfSummen(double menge) {
    Y = TotalsY;
    PdfRule();
    PdfGesamtmenge(MitEinheit(menge));
    if (HasPreise())
        PdfSumme("Gesamt", SummePreis);
    else
        nl(1);
    PdfSteuer();
}

void CALR::PdfPageFooter() {
    if (InTable()) {
        Y = TotalsY;
        PdfRule();
    }
    EndBusinessPage(SeiteVon(AktSeite++, Seitenzahl));
}

void CALR::PdfNextPage() {
    PdfPageFooter();
    PdfPageHeader();
}
