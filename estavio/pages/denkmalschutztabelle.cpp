/*
 * Plans and prints the total table: a row for each year, headings with coloured bands, and below
 * them a note and up to two calculations. Counting the pages and printing them both go through
 * Planen(), so they rest on the same columns, row height and breaks. The plan is built in a fixed
 * order, from the columns to the supplement to the pages. While the rows print, PrintWert
 * remembers where the arrow starts, and PrintPfeil draws it once the note is on the page.
 */
#include "estavio/pages/denkmalschutztabelle.h"

#include <algorithm>
#include <tuple>

#include "estavio/pages/entschuldung.h"
#include "estavio/pages/gesamtspalten.h"
#include "estavio/pdf/html_marks.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "shared/global.h"
#include "shared/numeric.h"

namespace {

/// From the bands to the numbers of the columns, and from there to their headings.
constexpr float nummernabstand = 12;
constexpr float kopfabstand = 16;
constexpr int maxKopfzeilen = 8;
constexpr float engsteZeilenhoehe = 11;

constexpr float notizschrift = 10;
constexpr float notizabstand = 18;
constexpr float pfeilraum = 10;

/// The bit of the firm's options that adds the sentence on the repayment from the rent.
constexpr int optionTilgungssatz = 1;

// Joins the parts that have text with a blank line between them; an empty part leaves no gap, and
// without any part the note is empty.
std::string Notiz(CImmobilie& immo, const std::string& text, bool mitTilgungssatz) {
    std::string notiz;
    for (const std::string& teil : {MietgarantieHinweis(immo, "", "laufenden Ergebnis der Immobilie"), text,
                                    mitTilgungssatz ? Entschuldung::TilgungAusDerMiete(immo) : ""})
        if (!teil.empty()) notiz += (notiz.empty() ? "" : "\n\n") + teil;
    return notiz;
}

}  // namespace

/// Everything that decides where pages break.
struct CDenkmalschutzTabelle::Plan {
    int von = 0;
    int bis = 0;
    int jahre = 0;  ///< As the sentences count them: for a listed building from its completion.
    std::vector<Jahreswerte::Spalte> spalten;
    Tabellennachtrag nachtrag;
    std::size_t notizzeilen = 0;  ///< The supplement begins with them.
    unsigned long notizfarbe = 0;
    std::size_t zeilenJeSeite = 0;
    int seiten = 0;
};

int CDenkmalschutzTabelle::PageCount() {
    return Planen().seiten;
}

void CDenkmalschutzTabelle::Pdf() {
    const Plan plan = Planen();
    PrintTabelle(Jahreswerte(*Immobilie, plan.spalten, plan.von, plan.bis), plan.zeilenJeSeite, plan.zeilenJeSeite);

    // A view into the plan's paragraphs, so the plan must outlive it. The list is cut after the
    // note because PrintPfeil takes its height from Y, which the later paragraphs would already
    // have moved on.
    const std::span absaetze(plan.nachtrag.absaetze);
    PrintAbsaetze(absaetze.first(plan.notizzeilen));
    if (plan.notizzeilen > 0 && plan.notizfarbe != 0) PrintPfeil(plan.nachtrag.links + 203, plan.notizfarbe);
    PrintAbsaetze(absaetze.subspan(plan.notizzeilen));
    BeendeSeite();
}

CDenkmalschutzTabelle::Plan CDenkmalschutzTabelle::Planen() {
    CImmobilie& immo = *Immobilie;
    // The savings column and the debt calculation read the fund plan, so it has to run before they
    // are built.
    immo.InvestmentfondsKalkulieren();
    Einrichten(true);

    Plan plan;
    std::tie(plan.von, plan.bis) = Gesamtjahre(immo);
    const int denkmaljahre = immo.GetDenkmalschutzJahre();
    // A listed building bought in 2005 and completed in 2007 with 12 years has rows from 2005 to
    // 2018, 14 in all, but the sentences speak of 12 years. Without a listed building both counts
    // agree.
    plan.jahre = denkmaljahre != 0 ? denkmaljahre : ToInt(plan.bis + 1.0 - plan.von);

    Messblatt messblatt;
    // The order matters: PlaneNachtrag places its paragraphs by the columns in Gruppe, and
    // PlaneSeiten needs the depth of the headings and the height of the supplement.
    PlaneSpalten(plan, messblatt);
    PlaneNachtrag(plan, messblatt);
    PlaneSeiten(plan);
    return plan;
}

void CDenkmalschutzTabelle::PlaneSpalten(Plan& plan, Messblatt& messblatt) {
    // Planning runs for PageCount() and again for Pdf(); without the reset the second run would
    // append the columns once more.
    Gruppe = {};
    for (const Gesamtspalte& spalte : Gesamtspalten(*Immobilie, plan.von, plan.bis)) {
        plan.spalten.push_back(spalte.werte);
        Gruppe.titel.push_back(spalte.werte.titel);
        Gruppe.koepfe.push_back(PdfText(spalte.kopf));
    }
    Gruppe.KoepfeMessen(messblatt, maxKopfzeilen);
}

void CDenkmalschutzTabelle::PlaneNachtrag(Plan& plan, Messblatt& messblatt) {
    CGlobal einstellungen;
    const bool mitTilgungssatz = einstellungen.GetZahl("Firmenspezifische Optionen") & optionTilgungssatz;
    plan.notizfarbe = einstellungen.GetZahl("ESTAVIO Gesamttab Farbe Text unter der Darlehensauflistung");

    Tabellennachtrag& nachtrag = plan.nachtrag = NachtragUnter(Gruppe);
    const std::string notiz = Notiz(*Immobilie, TextGesamttabelle, mitTilgungssatz);
    // The gap before the next block: 25 without a note, 18 after a plain one, 18 + 10 = 28 after a
    // coloured one, and one row after the special repayments.
    float abstand = 25;
    if (nachtrag.AddText(messblatt, notizabstand, notiz, notizschrift, plan.notizfarbe))
        abstand = plan.notizfarbe != 0 ? notizabstand + pfeilraum : notizabstand;
    // Counted before the special repayments are added, so that Pdf() can print the note alone and
    // then draw the arrow.
    plan.notizzeilen = nachtrag.absaetze.size();
    if (nachtrag.AddText(messblatt, abstand, Immobilie->ListSondertilgungen(), Zeilenschrift)) abstand = Zeilenhoehe;

    const Entschuldung entschuldung(*Immobilie, plan.bis, plan.jahre);
    Tabellennachtrag::Absatz rechnungen{abstand};
    for (const auto& rechnung :
         {entschuldung.Restschuldrechnung(nachtrag.links), entschuldung.Ertragsrechnung(nachtrag.rechts)})
        if (rechnung) rechnungen.nebeneinander.push_back(*rechnung);
    if (!rechnungen.nebeneinander.empty()) nachtrag.absaetze.push_back(rechnungen);
}

/// Takes the first of these that the height of the rows allows: all on one page, all years on one page, full rows.
void CDenkmalschutzTabelle::PlaneSeiten(Plan& plan) {
    const std::size_t zeilen = Jahre(plan.von, plan.bis).size();
    const float oben = Oberkante() - nummernabstand - kopfabstand - Gruppe.kopftiefe;
    const float raum = oben - Summenabstand - Tabellennachtrag::Unterkante;
    for (float zeilenraum : {raum - plan.nachtrag.Hoehe(), raum}) {
        // Half a point is kept back so that rounding cannot push the last line over the edge.
        const float hoehe = (zeilenraum - 0.5F) / std::max<std::size_t>(zeilen, 1);
        // With 30 rows, 400 points of room and a supplement of 100, the first try gives 299.5 / 30
        // = 9.98 and is passed over. The second gives 399.5 / 30 = 13.3, so the years stay on one
        // page without room kept for the supplement. If both fail, LineHeight keeps its value.
        if (hoehe < engsteZeilenhoehe) continue;
        LineHeight = std::min(hoehe, Zeilenhoehe);
        break;
    }
    plan.zeilenJeSeite = static_cast<std::size_t>(raum / LineHeight);

    const auto [seiten, letzteZeilen] = ZeilenUmbrechen(zeilen, plan.zeilenJeSeite, plan.zeilenJeSeite);
    const float ende = oben - letzteZeilen * LineHeight - Summenabstand;
    plan.seiten = seiten + plan.nachtrag.Umbrechen(ende, Oberkante());
}

/// The table starts higher where both a text and the yield are to be expected under it.
float CDenkmalschutzTabelle::Oberkante() const {
    const bool eng = !TextGesamttabelle.empty() && Immobilie->Denkmal >= 1 && !Immobilie->OhneErtragsrechnung;
    return PageHeight - (eng ? 25 : 45);
}

void CDenkmalschutzTabelle::BeginneTextseite() {
    BeginneSeite(Oberkante());
    // A position from an earlier page would lead the arrow to the wrong row, so each new page
    // forgets it.
    pfeilX_.reset();
    pfeilY_.reset();
}

void CDenkmalschutzTabelle::PdfPageHeader() {
    BeginneTextseite();
    const bool mitTilgung = std::ranges::count(Gruppe.titel, "Tilgung") > 0;
    UseFont(FontBold);
    // The bands go by position in Gesamtspalten(): the interest has index 2, and the two income
    // columns start at 9, or at 8 when the repayment column was dropped. A column inserted there
    // shifts these numbers and those in PrintSpaltennummern.
    PrintBand("Ausgaben", 2, mitTilgung ? 4 : 3);
    PrintBand("Einnahmen", mitTilgung ? 9 : 8, 2);
    Y -= nummernabstand;
    LinienOben = Y + FontSize;
    PrintSpaltennummern(mitTilgung);
    Y -= kopfabstand;
    PrintSpaltenkoepfe();
}

void CDenkmalschutzTabelle::PrintBand(const std::string& titel, std::size_t erste, std::size_t anzahl) {
    const float links = SpaltenX(erste), rechts = SpaltenX(erste + anzahl);
    SetFillColor(titel);
    FillBox(links, Y - 4, rechts - links, FontSize + 6);
    UseBlack();
    ShowCentered(titel, (links + rechts) / 2);
}

/// The taxable loss is explained by the numbers of its parts: interest, administration, depreciation and rent.
void CDenkmalschutzTabelle::PrintSpaltennummern(bool mitTilgung) {
    for (std::size_t spalte = 0; spalte < Gruppe.titel.size(); ++spalte)
        PrintInSpalte(std::to_string(spalte + 1), spalte, Y);
    UseFont(FontNormal, FontSize - 1);
    PrintInSpalte(mitTilgung ? "(3 + 5 + 7 + 8 ./. 11)" : "(3 + 4 + 6 + 7 ./. 10)", mitTilgung ? 8 : 7, Y - FontSize);
}

unsigned long CDenkmalschutzTabelle::Farbe(const std::string& spalte) const {
    // A colour of 0 and a missing entry mean the same: the callers then use their default.
    const auto eintrag = std::ranges::find(GesamtTabFarben, spalte, &CImmoTabellenSpalte::Titel);
    return eintrag != GesamtTabFarben.end() ? eintrag->Farbe : 0;
}

void CDenkmalschutzTabelle::SetFillColor(const std::string& spalte) {
    const unsigned long farbe = Farbe(spalte);
    UseColor(farbe != 0 ? farbe : Streifenfarbe);
    Linienfarbe(0, 0, 0);
}

void CDenkmalschutzTabelle::PrintWert(const std::string& text, const std::string& spalte) {
    const unsigned long farbe = Farbe(spalte);
    if (farbe != 0) UseColor(farbe);
    CTabellenseite::PrintWert(text, spalte);
    if (farbe != 0) UseBlack();

    if (spalte == "Lfd. Ergebnis der Immobilie") pfeilX_ = X;
    // The third year: with a purchase in 2005 this is the row of 2007.
    if (spalte == Jahrestitel && ParseInt(text) - 2 == Immobilie->Kauf.Jahr) pfeilY_ = Y;
}

/// Around the right of the table and the note, and from below up to its last line.
void CDenkmalschutzTabelle::PrintPfeil(float spitzeX, unsigned long farbe) {
    // Nothing is drawn when the third year is on another page or the table has fewer than three
    // years.
    if (!pfeilX_ || !pfeilY_) return;
    const float aussen = *pfeilX_ + 18, oben = *pfeilY_ + 2, unten = Y - 13, spitzeY = Y - 1;
    UseColor(farbe);
    PdfLib->setlinewidth(0.5);
    PdfLib->moveto(*pfeilX_ + 8, oben);
    PdfLib->lineto(aussen, oben);
    PdfLib->lineto(aussen, unten);
    PdfLib->lineto(spitzeX, unten);
    PdfLib->lineto(spitzeX, spitzeY);
    PdfLib->stroke();

    PdfLib->moveto(spitzeX, spitzeY);
    PdfLib->lineto(spitzeX + 2, spitzeY - 6);
    PdfLib->lineto(spitzeX - 2, spitzeY - 6);
    PdfLib->closepath();
    PdfLib->fill_stroke();
    UseBlack();
}
