#include "estavio/pages/blockseite.h"

#include <algorithm>

#include "estavio/pdf/messblatt.h"
#include "estavio/property/immobild.h"
#include "estavio/property/immobilie.h"

namespace {

/// Under a head that leaves less, further sheets would hold little but the same head again.
constexpr float kleinsterPlatz = 50;

}  // namespace

void CBlockSeite::Anfuegen(Abschnitte& inhalt, PDFBlock block, PDFBLOCK_ORIENTATION lage,
                           PDFStrips (*streifen)(PDFBlock*)) {
    block.Orientation = lage;
    inhalt.push_back({std::move(block), streifen});
}

void CBlockSeite::TabelleAnfuegen(Abschnitte& inhalt, const Tabelle& tabelle, PDFBLOCK_ORIENTATION lage) {
    PDFBlock block(this);
    block.PrintFunction = tabelle.drucken;
    block.HeightFunction = tabelle.hoehe;
    Anfuegen(inhalt, std::move(block), lage, tabelle.streifen);
}

int CBlockSeite::PageCount() {
    if (PdfLib) return BlaetterZaehlen();
    Messblatt messblatt;
    CPDF::Assign(&messblatt);
    const int blaetter = BlaetterZaehlen();
    PdfLib = nullptr;
    return blaetter;
}

int CBlockSeite::BlaetterZaehlen() {
    const float platz = PlatzMessen();
    Abschnitte inhalt = Inhalt();
    return std::max(static_cast<int>(Umbrechen(inhalt, platz).size()), 1);
}

void CBlockSeite::Pdf() {
    const float platz = PlatzMessen();
    Abschnitte inhalt = Inhalt();
    const std::vector<PDFStrips> blaetter = Umbrechen(inhalt, platz);

    if (blaetter.empty()) {
        BlattBeginnen();
        PDFPrintBlock blatt;
        for (Abschnitt& abschnitt : inhalt) blatt.AddBlock(abschnitt.block, abschnitt.block.Orientation);
        blatt.Print();
        BlattBeenden(inhalt);
    }
    for (const PDFStrips& blatt : blaetter) {
        if (&blatt != &blaetter.front()) ++Immobilie->Seitenzaehler;
        BlattBeginnen();
        PrintStrips(*this, blatt);
        BlattBeenden(inhalt);
    }
}

/// Chooses the head, and returns the height that it leaves for the blocks.
float CBlockSeite::PlatzMessen() {
    KopfbildID = CImmoBild().Get(Immobilie->ID, satzspiegel_.seitenart);
    return MeasurePageHeader() - satzspiegel_.unterKopf - satzspiegel_.unten;
}

/// The content of each sheet; nothing when the blocks are to be spread over one.
std::vector<PDFStrips> CBlockSeite::Umbrechen(Abschnitte& inhalt, float platz) {
    LineHeight = satzspiegel_.kleinsteZeilenhoehe;
    float hoehe = 0;
    for (Abschnitt& abschnitt : inhalt) hoehe += abschnitt.block.Height();
    if (hoehe <= platz || platz < kleinsterPlatz) return {};

    LineHeight = satzspiegel_.zeilenhoehe;
    PDFStrips alle;
    for (auto& [block, streifen] : inhalt) {
        if (!alle.empty()) alle.push_back({.Height = LineHeight / 2, .KeepWithNext = alle.back().KeepWithNext});
        const PDFStrips teile = streifen ? streifen(&block) : RowStrips(block);
        alle.insert(alle.end(), teile.begin(), teile.end());
    }
    return Paginate(alle, platz);
}

void CBlockSeite::BlattBeginnen() {
    PdfPageHeader();
    LineHeight = satzspiegel_.zeilenhoehe;
    Y -= satzspiegel_.unterKopf;
}

void CBlockSeite::BlattBeenden(Abschnitte& inhalt) {
    BlattErgaenzen(inhalt);
    for (Abschnitt& abschnitt : inhalt) abschnitt.block.ClipLineTop = abschnitt.block.ClipLineBottom = 0;
    PdfPageFooter();
}
