/*
 * Prints the year table in two stages: all page breaks are planned first, then the sheets are
 * drawn. `Planen` picks the paper format, splits the columns into groups, measures heads and notes
 * and counts the pages. `PageCount` returns that number, while `Pdf` prints all years for one
 * group after another and puts the notes under the last group. Both rely on the same plan, so a
 * change to the layout must be reflected in `Planen`, or the announced page count no longer
 * matches the print.
 */
#include "estavio/pages/immotabelle.h"

#include <algorithm>
#include <cmath>

#include "estavio/pdf/html_marks.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"

namespace {

// Beyond this number of columns the table turns to landscape; beyond the next one it is split into
// groups.
constexpr std::size_t maxSpaltenHochformat = 8;
constexpr std::size_t maxSpaltenQuerformat = 13;
/// With these the sums under the last year of a full page still keep clear of the footer.
constexpr std::size_t zeilenHochformat = 38;
constexpr std::size_t zeilenQuerformat = 22;
constexpr int maxKopfzeilen = 6;

constexpr float titelrand = 70;
constexpr float titelschrift = 15;
constexpr float titelabstand = 32;

std::vector<Jahreswerte::Spalte> Wertspalten(const std::vector<CImmoTabellenSpalte>& gewaehlt) {
    std::vector<Jahreswerte::Spalte> spalten;
    for (const CImmoTabellenSpalte& wahl : gewaehlt) {
        const Jahresspalte& spalte = FindeJahresspalte(wahl.Titel);
        // A value made for the PDF takes precedence over the general one of the column.
        spalten.push_back({wahl.Titel, spalte.pdfWert ? spalte.pdfWert : spalte.wert});
    }
    return spalten;
}

std::string Kopf(CImmobilie& immo, const std::string& titel) {
    const Spaltenkopf kopf = FindeJahresspalte(titel).pdfKopf;
    return PdfText(kopf ? kopf(immo) : titel);
}

/// What the buyers put into the property in the years of the table, and what a sale would bring them.
Aufstellung Investition(CImmobilie& immo, float links, float rechts) {
    const int von = immo.GetTabellenVon(), bis = immo.GetTabellenBis();
    immo.SteuerBerechnenBis(bis);
    const CMoney eigenkapital = immo.Eigenkapital();
    const double aufwand = SummeDerJahre(von, bis, [&](int jahr) {
        return immo.InvestitionstextOhneVK ? immo.AufwandOhneVK(jahr) : immo.Aufwand(jahr);
    });
    double sondertilgungen = SummeDerJahre(von, bis, [&](int jahr) { return immo.sumSondertilgungen(jahr); });
    // A subsidy treated as neutral is not money from the buyers. Repayments of 5,000 against a
    // subsidy of 8,000 give 0 rather than -3,000, and their line is then left out.
    if (immo.WDZuschussNeutral) sondertilgungen = std::max(sondertilgungen - immo.WDZuschuss, 0.0);

    constexpr float schrift = 8, abstand = 16;
    Aufstellung liste{.links = links, .rechts = rechts, .betragsX = {links + 400}};
    // The returned reference points into the vector and holds only until the next line is added,
    // so each caller must finish with it before that.
    const auto add = [&](const char* text, const CMoney& betrag) -> Aufstellung::Zeile& {
        return liste.zeilen.emplace_back(
            Aufstellung::Zeile{abstand, text, {betrag.Text(CMoney::Dashes, true)}, schrift});
    };
    liste.zeilen.push_back(
        {.text = "Ihre Aufwendungen und Beiträge für diese Investition sind:", .groesse = schrift, .fett = true});
    add("Das Eigenkapital einmalig zu Beginn", eigenkapital);
    if (sondertilgungen != 0) add("Von Ihnen geleistete oder dargestellte Sondertilgungen", sondertilgungen);
    // A negative total is a surplus and is printed as a positive deduction, but the sum below uses
    // the signed value. Equity of 50,000 and an expense of -6,000 show 6,000 as deducted and a sum
    // of 44,000.
    add(aufwand < 0 ? "./. Ihre Überschüsse über die dargestellten Jahre hinweg kumuliert"
                    : "Ihre monatlichen Aufwendungen über die dargestellten Jahre hinweg kumuliert",
        std::abs(aufwand))
        .strich = Aufstellung::Kraeftig;
    add("Summe Ihrer gesamten Aufwendungen und Beiträge", eigenkapital + sondertilgungen + aufwand);
    Aufstellung::Zeile& erloes = add("Ihr möglicher Erlös aus dieser Investition", immo.ObjektwertMinusRestschuld(bis));
    erloes.abstand *= 1.2F;
    erloes.fett = true;
    return liste;
}

}  // namespace

/// Everything that decides where pages break.
struct CImmoTabelle::Plan {
    std::size_t zeilenErsteSeite = 0;
    std::size_t zeilenFolgeseite = 0;
    std::vector<Spaltengruppe> gruppen;
    Tabellennachtrag nachtrag;
    int seiten = 0;
};

int CImmoTabelle::PageCount() {
    return Planen().seiten;
}

void CImmoTabelle::Pdf() {
    const Plan plan = Planen();
    // The values are worked out after `Planen`, because that runs the fund plan.
    const Jahreswerte werte(*Immobilie, Wertspalten(Spalten), Immobilie->GetTabellenVon(), Immobilie->GetTabellenBis());
    for (const Spaltengruppe& gruppe : plan.gruppen) {
        // The group must be set before its table is printed, since the page state decides which
        // columns are drawn.
        Gruppe = gruppe;
        PrintTabelle(werte, plan.zeilenErsteSeite, plan.zeilenFolgeseite);
        if (&gruppe == &plan.gruppen.back()) PrintAbsaetze(plan.nachtrag.absaetze);
        BeendeSeite();
    }
}

void CImmoTabelle::PdfPageHeader() {
    BeginneTextseite();
    // The vertical lines start one font size above the cursor, so they enclose the column heads as
    // well.
    LinienOben = Y + FontSize;
    PrintSpaltenkoepfe();
}

// Leaves the cursor at `PageHeight - titelrand - titelabstand`. `Planen` uses the same sum for the
// top of a page, so the two have to change together.
void CImmoTabelle::BeginneTextseite() {
    BeginneSeite(PageHeight - titelrand);
    UseFont(FontBold, titelschrift);
    ShowFitted(Titel, HCenter(), Y, PageWidth - titelrand, PDF_CENTER);
    Y -= titelabstand;
}

CImmoTabelle::Plan CImmoTabelle::Planen() {
    Immobilie->InvestmentfondsKalkulieren();
    const bool querformat = Spalten.size() > maxSpaltenHochformat;
    Einrichten(querformat);

    Messblatt messblatt;
    Plan plan;
    plan.zeilenErsteSeite = querformat ? zeilenQuerformat : zeilenHochformat;
    // A continuation page is planned with one more line than the first.
    plan.zeilenFolgeseite = plan.zeilenErsteSeite + 1;
    plan.gruppen = Gruppen(messblatt);
    // The notes are measured against the last group, under which they are printed; `Gruppen`
    // always returns at least one, so `back()` is valid.
    plan.nachtrag = Nachtrag(messblatt, plan.gruppen.back());

    const auto [seitenJeGruppe, letzteZeilen] =
        ZeilenUmbrechen(Jahre(Immobilie->GetTabellenVon(), Immobilie->GetTabellenBis()).size(), plan.zeilenErsteSeite,
                        plan.zeilenFolgeseite);
    const float oben = PageHeight - titelrand - titelabstand;
    // The height at which the table ends on its last page: below the heads, the remaining year
    // lines and the gap before the sums. The notes start from there.
    const float ende = oben - plan.gruppen.back().kopftiefe - letzteZeilen * Zeilenhoehe - Summenabstand;
    // Each group repeats all years and so takes the same number of pages. Two groups of three
    // pages, with notes that need one further page, make seven.
    plan.seiten = seitenJeGruppe * static_cast<int>(plan.gruppen.size()) + plan.nachtrag.Umbrechen(ende, oben);
    return plan;
}

/// As few groups as the width of the paper allows, of nearly the same size; always at least one.
std::vector<CImmoTabelle::Spaltengruppe> CImmoTabelle::Gruppen(Messblatt& messblatt) const {
    const auto aufgerundet = [](std::size_t anzahl, std::size_t teiler) { return (anzahl + teiler - 1) / teiler; };
    std::vector<Spaltengruppe> gruppen(std::max<std::size_t>(aufgerundet(Spalten.size(), maxSpaltenQuerformat), 1));
    std::size_t spalte = 0, offen = gruppen.size();
    for (Spaltengruppe& gruppe : gruppen) {
        gruppe.erste = spalte;
        // Each group takes its share of the columns still left, rounded up, so the earlier ones
        // are the larger. 28 columns need three groups and are split into 10, 9 and 9. Without
        // columns the single group stays empty.
        for (const std::size_t ende = spalte + aufgerundet(Spalten.size() - spalte, offen--); spalte < ende; ++spalte) {
            gruppe.titel.push_back(Spalten[spalte].Titel);
            gruppe.koepfe.push_back(Kopf(*Immobilie, Spalten[spalte].Titel));
        }
        gruppe.KoepfeMessen(messblatt, maxKopfzeilen);
    }
    return gruppen;
}

Tabellennachtrag CImmoTabelle::Nachtrag(Messblatt& messblatt, const Spaltengruppe& letzte) const {
    Tabellennachtrag nachtrag = NachtragUnter(letzte);
    const auto addText = [&](const std::string& text) {
        nachtrag.AddText(messblatt, Zeilenhoehe, text, Zeilenschrift);
    };
    if (HatSpalte(Jahresspalte::Aufwand)) addText(MietgarantieHinweis(*Immobilie, "", "Aufwand"));
    if (HatSpalte(Jahresspalte::Darlehen)) addText(Immobilie->ListSondertilgungen());
    addText(Immobilie->FinanzText);
    if (SubText)
        nachtrag.absaetze.push_back({2 * Zeilenhoehe, {Investition(*Immobilie, nachtrag.links, nachtrag.rechts)}});
    return nachtrag;
}

// Compares the theme of a column and not its title, so any chosen column of that theme brings in
// the note.
bool CImmoTabelle::HatSpalte(Jahresspalte::Thema thema) const {
    return std::ranges::any_of(
        Spalten, [thema](const CImmoTabellenSpalte& spalte) { return FindeJahresspalte(spalte.Titel).thema == thema; });
}
