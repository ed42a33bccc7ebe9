/*
 * Puts the blocks of a report page on one sheet, or cuts them into strips and deals these out to
 * several. Counting and printing both go through PlatzMessen, Inhalt and Umbrechen in that order,
 * so they break sheets by the same rules. An empty result of Umbrechen stands for a single sheet.
 * The content list must stay unchanged while its strips are in use, since they are made from the
 * addresses of its blocks.
 */
#include "estavio/pages/blockseite.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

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
    // The strips replace these two functions when the page is spread over sheets, so all three
    // must describe the same content.
    block.PrintFunction = tabelle.drucken;
    block.HeightFunction = tabelle.hoehe;
    Anfuegen(inhalt, std::move(block), lage, tabelle.streifen);
}

int CBlockSeite::PageCount() {
    if (PdfLib) return BlaetterZaehlen();
    Messblatt messblatt;
    CPDF::Assign(&messblatt);
    const int blaetter = BlaetterZaehlen();
    // The measuring output ends with this call, so the pointer to it must not stay behind.
    PdfLib = nullptr;
    return blaetter;
}

int CBlockSeite::BlaetterZaehlen() {
    const float platz = PlatzMessen();
    Abschnitte inhalt = Inhalt();
    // No sheets from Umbrechen means that one is enough, which counts as 1.
    return std::max(static_cast<int>(Umbrechen(inhalt, platz).size()), 1);
}

void CBlockSeite::Pdf() {
    const float platz = PlatzMessen();
    Abschnitte inhalt = Inhalt();
    const std::vector<PDFStrips> blaetter = Umbrechen(inhalt, platz);

    if (blaetter.empty()) {
        BlattBeginnen(satzspiegel_.unterKopf);
        PDFPrintBlock blatt;
        for (Abschnitt& abschnitt : inhalt) blatt.AddBlock(abschnitt.block, abschnitt.block.Orientation);
        blatt.Print();
        BlattBeenden(inhalt);
    }
    for (const PDFStrips& blatt : blaetter) {
        if (&blatt != &blaetter.front()) ++Immobilie->Seitenzaehler;
        BlattBeginnen(AbstandUnterKopf());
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
        // The gap takes over the mark of the strip before it; otherwise it would part two blocks
        // that are to stay together.
        if (!alle.empty()) alle.push_back({.Height = LineHeight / 2, .KeepWithNext = alle.back().KeepWithNext});
        PDFStrips teile = streifen ? streifen(&block) : RowStrips(block);
        // A block that goes on to a further sheet takes at least two of its lines along.
        const auto letzte = std::find_if(teile.rbegin(), teile.rend(), [](const PDFStrip& s) { return s.Print; });
        // With strips A, B, C and a trailing gap, C is the last that prints. B is tied to it, and
        // A too if B cannot begin a sheet.
        if (letzte != teile.rend())
            for (auto davor = std::next(letzte); davor != teile.rend(); ++davor) {
                davor->KeepWithNext = true;
                if (davor->CanBeginSheet()) break;
            }
        alle.insert(alle.end(), teile.begin(), teile.end());
    }
    if (satzspiegel_.titelWiederholen) TitelWiederholen(alle);
    // The room was measured with unterKopf, but these sheets may start lower: with unterKopf 0, a
    // line height of 14 and 600 of room, 586 remain.
    return Paginate(alle, platz - (AbstandUnterKopf() - satzspiegel_.unterKopf));
}

void CBlockSeite::TitelWiederholen(PDFStrips& alle) {
    if (alle.empty()) return;
    auto titel = std::make_shared<PDFStrip>(alle.front());
    titel->KeepWithNext = false;
    titel->Heading = nullptr;
    // The headings of the strips with one of their own: a table's titles under the page's.
    std::vector<std::pair<const PDFStrip*, std::shared_ptr<const PDFStrip>>> beide;
    for (PDFStrip& strip : std::span(alle).subspan(1)) {
        if (!strip.Heading) {
            strip.Heading = titel;
            continue;
        }
        // Compared by address, so strips that shared a heading also share the joined one. That one
        // keeps the old heading alive, so its address cannot be reused meanwhile.
        auto paar = std::ranges::find(beide, strip.Heading.get(), [](const auto& p) { return p.first; });
        if (paar == beide.end()) {
            const std::shared_ptr<const PDFStrip> eigene = strip.Heading;
            beide.emplace_back(eigene.get(),
                               std::make_shared<PDFStrip>(
                                   PDFStrip{.Height = titel->Height + eigene->Height, .Print = [this, titel, eigene] {
                                                // The title goes above the strip's own heading: if
                                                // that is 30 high, the title is drawn 30 higher.
                                                Y += eigene->Height;
                                                titel->Print();
                                                Y -= eigene->Height;
                                                eigene->Print();
                                            }}));
            paar = std::prev(beide.end());
        }
        strip.Heading = paar->second;
    }
}

float CBlockSeite::AbstandUnterKopf() const {
    return std::max(satzspiegel_.unterKopf, satzspiegel_.zeilenhoehe);
}

void CBlockSeite::BlattBeginnen(float abstand) {
    PdfPageHeader();
    // Umbrechen leaves the smallest line height behind when the blocks fit on one sheet, so the
    // normal one is set again.
    LineHeight = satzspiegel_.zeilenhoehe;
    Y -= abstand;
}

void CBlockSeite::BlattBeenden(Abschnitte& inhalt) {
    BlattErgaenzen(inhalt);
    // Cleared only after BlattErgaenzen has read the ranges, so that the next sheet starts without
    // them.
    for (Abschnitt& abschnitt : inhalt) abschnitt.block.ClipLineTop = abschnitt.block.ClipLineBottom = 0;
    PdfPageFooter();
}
