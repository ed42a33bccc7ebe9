/*
 * Builds the page that leads from the purchase price through the incidental costs to the loan
 * need. Inhalt fixes the colour of the bracket first, then appends the block of costs, the block
 * of the need and, where there are loans, their table. The helpers in the unnamed namespace split
 * kitchen, furniture and renovation between the price and rows of their own, so that each amount
 * is listed once. The colour goes with the incidental costs and the equity into their rows, and
 * BlattErgaenzen later joins the two ends that the first two blocks report.
 */
#include "estavio/pages/kostenunddarlehensbedarf.h"

#include "estavio/api/page_kinds.h"
#include "estavio/pages/darlehenstabelle.h"
#include "estavio/pages/kostenposten.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"
#include "shared/global.h"
#include "shared/numeric.h"

namespace {

/// The places of the first two blocks in the page's content.
enum { KostenBlock, BedarfBlock };

/// How much closer than a line a small text stands under its row.
constexpr float angerueckt = 0.3;

// Both amounts are rounded before they are compared, so cents are ignored only on the same side of
// a rounding limit: 20,000.10 and 20,000.40 match, but 20,000.40 and 20,000.60 do not. Without a
// match the result is 0, which means no bracket.
unsigned long Klammerfarbe(CImmobilie& immobilie) {
    if (Round(immobilie.Eigenkapital().Value(), 0) != Round(immobilie.Nebenkosten().Value(), 0)) return 0;
    return CGlobal().GetZahl("ESTAVIO Gesamttab Farbe Kaufnebenkosten und Eigenkapital");
}

// Callers may pass items without testing them, because rows with an amount of 0 are hidden here.
void AddPosten(PDFBlock& block, const std::vector<Posten>& liste, unsigned long farbe = 0) {
    for (const Posten& posten : liste) block.AddRow(posten.text, posten.betrag, PDFROW_HIDE_ZERO, farbe);
}

/// Whether an item counts with the price of the object. Without such a price it keeps its own row.
bool ImKaufpreis(const CImmobilie& immobilie, int gewaehlt) {
    // The flag alone is not enough: AddKaufpreis prints the price row only if the object has a
    // price, and an item counted into a missing row would vanish from the page.
    return gewaehlt != 0 && immobilie.KaufpreisNurObjekt() != 0;
}

/// The grant on the renovation is not in the price, even where the renovation is.
std::vector<Posten> Sanierung(const CImmobilie& immobilie) {
    std::vector<Posten> posten = kostenposten::Sanierung(immobilie, immobilie.Sanierungsbezeichnung());
    // This relies on the renovation being the first item, with its grant behind it. The test for
    // an empty list is needed because erasing at the begin of an empty vector is undefined.
    if (!posten.empty() && ImKaufpreis(immobilie, immobilie.KPzusammenfassen)) posten.erase(posten.begin());
    return posten;
}

/// The kitchen and the furniture, as far as they count with the price or else as far as they do not.
std::vector<Posten> Ausstattung(const CImmobilie& immobilie, bool imKaufpreis) {
    std::vector<Posten> posten;
    // Comparing the two truth values lets one function serve both halves: an item is in the list
    // for true or in the list for false, never in both or neither. A kitchen marked for the price
    // is in the first list if the object costs 200,000 and in the second if it costs 0.
    if (ImKaufpreis(immobilie, immobilie.KuecheKP) == imKaufpreis)
        posten.push_back({immobilie.KuecheBezeichnung, immobilie.GetKueche()});
    if (ImKaufpreis(immobilie, immobilie.MoebelKP) == imKaufpreis)
        posten.push_back({immobilie.MoebelBezeichnung, immobilie.GetMoebel()});
    return posten;
}

// Called only if the object has a price, so the flag for the renovation can be tested here without
// ImKaufpreis. An object of 200,000 with a renovation of 50,000 and a kitchen of 8,000, both
// marked, gives 258,000. Whatever is added here must also be named in Zusammensetzung, or the
// explanation no longer matches the amount above it.
CMoney Kaufpreis(const CImmobilie& immobilie) {
    CMoney preis = immobilie.KaufpreisNurObjekt();
    if (immobilie.KPzusammenfassen) preis += immobilie.Sanierungskosten();
    for (const Posten& posten : Ausstattung(immobilie, true)) preis += posten.betrag;
    return preis;
}

std::string Zusammensetzung(const CImmobilie& immobilie) {
    const int stellen = immobilie.DezimalstellenPDF;
    const auto teil = [stellen](const std::string& davor, const CMoney& betrag) {
        return betrag != 0 ? davor + " " + betrag.Text(stellen) : "";
    };
    // Only the parts that have a price are named.
    std::string text = teil(", Altbausubstanz", immobilie.KpAltbau) +
                       teil(", Gebäude", immobilie.KpNeubau + immobilie.KpNeubauGewerbe) +
                       teil(", Grundstück", immobilie.KpGrund);
    if (immobilie.KPzusammenfassen)
        text += teil(", " + immobilie.Sanierungsbezeichnung(), immobilie.Sanierungskosten());
    // This text brings its own leading comma and is empty without a price, so it does not go
    // through the helper.
    text += kostenposten::Aussenanlagen(immobilie, stellen);
    for (const Posten& posten : Ausstattung(immobilie, true)) text += teil(", " + posten.text, posten.betrag);
    // Each part starts with a comma and a space because none can know whether it comes first;
    // those of the first part are cut off here. The test also covers the empty text that is left
    // if no part has a price.
    return text.starts_with(", ") ? text.substr(2) : text;
}

// The order of the list is the order of the rows. Kitchen and furniture appear here exactly when
// Kaufpreis has not counted them.
std::vector<Posten> WeitereKosten(CImmobilie& immobilie) {
    std::vector<Posten> liste = kostenposten::Mitfinanziertes(immobilie);
    liste.push_back({immobilie.BankGebBez(), immobilie.sumBearbeitung()});
    for (const Posten& posten : Ausstattung(immobilie, false)) liste.push_back(posten);
    liste.push_back({immobilie.ZusatzKostenText, immobilie.ZusatzKosten});
    liste.push_back(kostenposten::Fondseinlage(immobilie));
    liste.push_back(kostenposten::Bauspareinlage(immobilie));
    for (const CWerbungskosten& kosten : immobilie.Werbkosten) liste.push_back({kosten.Bezeichnung, kosten.Betrag});
    if (immobilie.FGMZuschuss != 0)
        liste.push_back({"./. " + CGlobal().GetText("ESTAVIO Bezeichnung Förderprogramm gebundener Mietwohnraum",
                                                    kostenposten::Foerderprogramm()),
                         immobilie.FGMZuschuss});
    return liste;
}

}  // namespace

CKostenUndDarlehensbedarf::CKostenUndDarlehensbedarf()
    : CBlockSeite({.seitenart = page_kind::KostenUndDarlehensbedarf,
                   .zeilenhoehe = 16,
                   .kleinsteZeilenhoehe = 13,
                   .unterKopf = 8,
                   .titelWiederholen = true}) {}

CBlockSeite::Abschnitte CKostenUndDarlehensbedarf::Inhalt() {
    // Has to come before the blocks are built, since their rows take the colour from this field.
    // Setting it on each run also replaces the value of an earlier one.
    farbe_ = Klammerfarbe(*Immobilie);
    Abschnitte inhalt;
    // The costs must stay first and the need second, because BlattErgaenzen finds them by the
    // places in the enum.
    Anfuegen(inhalt, Kosten());
    Anfuegen(inhalt, Bedarf());
    if (Immobilie->sumNettodarlehen() != 0)
        TabelleAnfuegen(inhalt, {KostenDarlehenPrint, KostenDarlehenHeight, KostenDarlehenStrips}, PDFBLOCK_BOTTOM);
    return inhalt;
}

PDFBlock CKostenUndDarlehensbedarf::Kosten() {
    CImmobilie& immobilie = *Immobilie;
    // Asked once and used for both places below, so that the renovation is listed either before or
    // after the fees, but not twice.
    const bool sanierungZuerst = kostenposten::SanierungVorGebuehren(immobilie);

    PDFBlock block(this);
    block.AddTitle("Kosten- und Darlehensbedarfsrechnung");
    AddKaufpreis(block);
    if (sanierungZuerst) AddPosten(block, Sanierung(immobilie));
    AddGebuehren(block);
    if (!sanierungZuerst) AddPosten(block, Sanierung(immobilie));
    AddPosten(block, WeitereKosten(immobilie), farbe_);
    block.AddMoneyLine();
    return block;
}

void CKostenUndDarlehensbedarf::AddKaufpreis(PDFBlock& block) {
    const CImmobilie& immobilie = *Immobilie;
    if (immobilie.KaufpreisNurObjekt() != 0) {
        block.AddRow("Kaufpreis", Kaufpreis(immobilie));
        AddErlaeuterung(block, Zusammensetzung(immobilie));
    }
    const Posten neubau = kostenposten::Neubauzuschuss(immobilie);
    // The grants for new and old building share one label and differ only in the amount. Where
    // just one of them is set, the other row is hidden.
    AddPosten(block, {neubau, {neubau.text, immobilie.AltbauZuschuss()}, kostenposten::UebrigerZuschuss(immobilie)});
    AddPosten(block, kostenposten::GaragenUndStellplaetze(immobilie));
    block.AddRow("Marketing", immobilie.Marketing);
}

void CKostenUndDarlehensbedarf::AddGebuehren(PDFBlock& block) {
    CImmobilie& immobilie = *Immobilie;
    const Posten steuer = kostenposten::Grunderwerbsteuer(immobilie);
    block.AddRow(steuer.text + " ", steuer.betrag, immobilie.Erbpachtzinsen != 0 ? kostenposten::erbpachtHinweis : "",
                 PDFROW_HIDE_ZERO, farbe_);
    const Posten notar{"ca. " + immobilie.NotarProzent.Text(2) + " % Notar- und Gerichtsgebühren",
                       immobilie.Notargebuehr()};
    AddPosten(block, {notar, kostenposten::Makler(immobilie)}, farbe_);
}

// Nothing is added up here: each line asks the property for its own figure, so the steps agree
// only as far as those figures do. Steps without a figure are left out together with their lines.
PDFBlock CKostenUndDarlehensbedarf::Bedarf() {
    CImmobilie& immobilie = *Immobilie;
    PDFBlock block(this);
    block.AddBoldRow("Gesamtkosten", immobilie.Gesamtaufwand());
    if (immobilie.Eigenkapital() != 0) AddEigenkapital(block);
    if (kostenposten::MitDisagio(immobilie)) {
        block.AddBlankRow(1);
        block.AddBoldRow("Finanzierungsbedarf", immobilie.Finanzierungsbedarf());
        block.AddRow("+ Disagio", immobilie.sumDisagio());
        block.AddMoneyLine();
    }
    if (immobilie.Darlehensbedarf() != 0) {
        block.AddBoldRow("Darlehensbedarf", immobilie.Darlehensbedarf());
        block.AddMoneyDoubleLine();
    }
    return block;
}

void CKostenUndDarlehensbedarf::AddEigenkapital(PDFBlock& block) {
    const std::string teile = Immobilie->ZusatztextEigenkapital();
    // The colour on this row marks the lower end of the bracket.
    block.AddRow("./. Eigenkapital", Immobilie->Eigenkapital(), PDFROW_HIDE_ZERO, farbe_);
    if (!teile.empty()) AddErlaeuterung(block, teile);
    if (!Immobilie->EkZusatztext.empty()) {
        AddErlaeuterung(block, Immobilie->EkZusatztext);
        block.AddBlankRow(angerueckt);
    }
    block.AddMoneyLine();
    // The shifts cancel out in each case. With both texts they are -0.3 twice and +0.3 before the
    // money line, then +0.3 here; with only the second text, -0.3 and +0.3 cancel before the line.
    if (!teile.empty()) block.AddBlankRow(angerueckt);
}

void CKostenUndDarlehensbedarf::AddErlaeuterung(PDFBlock& block, const std::string& text) {
    // A negative blank row moves the text up towards the row that it explains. At a line height of
    // 16 this is 4.8 units.
    block.AddBlankRow(-angerueckt);
    block.AddRow(text, false, FontSize - 2, "left");
}

/// The bracket, from the first marked cost to an arrow at the equity. It needs both on the sheet.
void CKostenUndDarlehensbedarf::BlattErgaenzen(const Abschnitte& inhalt) {
    const float oben = inhalt[KostenBlock].block.ClipLineTop;
    const float unten = inhalt[BedarfBlock].block.ClipLineBottom;
    // An end at 0 is missing here, so no bracket is drawn with only one end.
    if (oben == 0 || unten == 0) return;

    UseColor(farbe_);
    PdfLib->setlinewidth(0.5);
    // The vertical line stands 23 units right of the column edge. The filled triangle has its tip
    // at 6 and its base at 11, so it points left at the equity row.
    StrokeLine(RightX + 23, oben, RightX + 23, unten);
    PdfLib->moveto(RightX + 6, unten);
    PdfLib->lineto(RightX + 11, unten + 2);
    PdfLib->lineto(RightX + 11, unten - 2);
    PdfLib->closepath();
    PdfLib->fill_stroke();
    // The colour stays set on the page until it is changed, so it is put back for whatever is
    // drawn next.
    UseBlack();
}
