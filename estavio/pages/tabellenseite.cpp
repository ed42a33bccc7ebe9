/*
 * Prints years in rows and amounts in columns over as many pages as the rows need, and then the
 * paragraphs of the supplement. `Einrichten` and a filled `Gruppe` come first, because the margins
 * follow from the page size and the width of the group. `PrintTabelle` ends full pages itself but
 * leaves the last one open, so that `PrintAbsaetze` can go on under the sums. That method leaves
 * its last page open too, for the caller to end.
 */
#include "estavio/pages/tabellenseite.h"

#include <algorithm>

#include "estavio/property/immobilie.h"

namespace {

constexpr float linienbreite = 0.5;
/// How far rules and stripes reach under a baseline.
constexpr float unterlaenge = 3;
constexpr float kopfrand = 2.5;
// Amounts end this far before the right edge of their column.
constexpr float betragsrand = 10;
/// Notes and the footer keep at most this far from the edges of the paper.
constexpr float seitenrand = 50;

}  // namespace

// Measures with the font and width that `PrintSpaltenkopf` tries first. A box of height 21 with
// `maxZeilen` 2 is held to 14, which leaves a depth of 14 - 7 = 7 below the first line.
void CTabellenseite::Spaltengruppe::KoepfeMessen(Messblatt& messblatt, int maxZeilen) {
    messblatt.UseFont(messblatt.FontBold, Kopfschrift);
    float hoehe = Kopfschrift;
    for (const std::string& kopf : koepfe)
        hoehe = std::max(hoehe, messblatt.GetHeightWhenShowBoxed(kopf, 0, 0, Spaltenbreite - 2 * kopfrand, "center"));
    kopftiefe = std::min(hoehe, maxZeilen * Kopfschrift) - Kopfschrift;
}

CTabellenseite::Zeilenumbruch CTabellenseite::ZeilenUmbrechen(std::size_t zeilen, std::size_t ersteSeite,
                                                              std::size_t folgeseite) {
    if (zeilen <= ersteSeite) return {1, zeilen};
    // The 1 keeps a full last page from being followed by an empty one. With 40 rows on the first
    // page and 45 on others, 85 rows give 44 / 45 = 0 and so 2 pages, the last with 45; 100 rows
    // give 3 pages, the last with 15. `folgeseite` must not be 0.
    const std::size_t volleFolgeseiten = (zeilen - ersteSeite - 1) / folgeseite;
    return {static_cast<int>(volleFolgeseiten) + 2, zeilen - ersteSeite - volleFolgeseiten * folgeseite};
}

void CTabellenseite::Einrichten(bool querformat) {
    PageWidth = querformat ? A4Height : A4Width;
    PageHeight = querformat ? A4Width : A4Height;
    LineHeight = Zeilenhoehe;
    FontSize = Kopfschrift;
}

void CTabellenseite::BeginneSeite(float oberkante) {
    ++Immobilie->Seitenzaehler;
    ++PageCounter;
    PdfLib->begin_page(PageWidth, PageHeight);
    if (PageWidth < PageHeight) PrintHintergrundbild(false);
    PdfLib->setlinewidth(linienbreite);
    // Centres the group: five columns are 20 + 300 = 320 wide and begin at 140 on a page of width
    // 600.
    X = LeftX = (PageWidth - Gruppe.Breite()) / 2;
    RightX = LeftX + Gruppe.Breite();
    Y = LowestY = oberkante;
}

Tabellennachtrag CTabellenseite::NachtragUnter(const Spaltengruppe& gruppe) const {
    // A table margin of 140 is cut to 50, so notes may be wider than a narrow table; a margin of
    // 10 stays 10.
    const float rand = std::min((PageWidth - gruppe.Breite()) / 2, seitenrand);
    return {.links = rand, .rechts = PageWidth - rand};
}

void CTabellenseite::BeendeSeite() {
    const Tabellennachtrag raender = NachtragUnter(Gruppe);
    // Moves the margins away from the table, so nothing more of it can be placed until
    // `BeginneSeite` sets them again.
    LeftX = raender.links;
    RightX = raender.rechts;
    PdfPageFooter();
}

float CTabellenseite::SpaltenX(std::size_t spalte) const {
    // The index after a column gives its right edge, and the number of columns gives that of the
    // table.
    return LeftX + Jahresbreite + Spaltenbreite * static_cast<float>(spalte);
}

void CTabellenseite::PrintInSpalte(const std::string& text, std::size_t spalte, float y) {
    ShowBoxed(text, SpaltenX(spalte) + kopfrand, y, Spaltenbreite - 2 * kopfrand, "center", "");
}

/// A heading that is too long for its room is printed smaller, and in the end it is cut.
void CTabellenseite::PrintSpaltenkopf(std::size_t spalte) {
    constexpr float breite = Spaltenbreite - 2 * kopfrand;
    const std::string& kopf = Gruppe.koepfe[spalte];
    const float hoehe = Gruppe.kopftiefe + Kopfschrift;
    for (float groesse : {Kopfschrift, 6.0F, 5.0F, 4.0F}) {
        UseFont(FontBold, groesse);
        // The small allowance absorbs rounding, so a heading that just fits is not printed
        // smaller.
        if (GetHeightWhenShowBoxed(kopf, 0, 0, breite, "center") <= hoehe + 0.01F)
            return PrintInSpalte(kopf, spalte, Y);
    }
    ShowBoxed(kopf, SpaltenX(spalte) + kopfrand, Y, breite, Gruppe.kopftiefe, "center", "");
}

void CTabellenseite::PrintSpaltenkoepfe() {
    UseFont(FontBold);
    ShowLeft(Jahrestitel, LeftX);
    for (std::size_t spalte = 0; spalte < Gruppe.koepfe.size(); ++spalte) PrintSpaltenkopf(spalte);
    // Leaves the cursor on the last heading line, from where the first row steps down.
    Y -= Gruppe.kopftiefe;
    Rule(LeftX, RightX, Y - unterlaenge, linienbreite);
    UseFont(FontNormal, Zeilenschrift);
}

void CTabellenseite::PrintTabelle(const Jahreswerte& werte, std::size_t zeilenErsteSeite,
                                  std::size_t zeilenFolgeseite) {
    PdfPageHeader();
    // Index of the row that begins the next page: with 40 and then 45 rows, the breaks come before
    // rows 40 and 85.
    std::size_t umbruch = zeilenErsteSeite;
    for (std::size_t i = 0; i < werte.zeilen.size(); ++i) {
        if (i == umbruch) {
            BeendeSeite();
            PdfPageHeader();
            umbruch += zeilenFolgeseite;
        }
        nl(1);
        // Drawn before the texts of the row, which it would otherwise cover. The index runs on
        // over the pages, so the stripes keep alternating.
        if (i % 2 == 0) PrintStreifen();
        X = LeftX;
        PrintWert(std::to_string(werte.zeilen[i].jahr), Jahrestitel);
        PrintBetraege(werte.zeilen[i].werte);
    }
    PrintSummen(werte.summen);
}

void CTabellenseite::PrintStreifen() {
    UseColor(Streifenfarbe);
    FillBox(LeftX, Y - unterlaenge, RightX - LeftX, FontSize + 2 + unterlaenge);
    UseBlack();
}

void CTabellenseite::PrintBetraege(const std::vector<CMoney>& betraege) {
    for (std::size_t spalte = 0; spalte < Gruppe.titel.size(); ++spalte) {
        // The amounts cover the whole table, the group a part of it: with `erste` 5, its column 2
        // reads amount 7. A 0 leaves the cell blank.
        const CMoney& betrag = betraege[Gruppe.erste + spalte];
        X = SpaltenX(spalte + 1);
        if (betrag != 0) PrintWert(betrag.Text(CMoney::Dashes), Gruppe.titel[spalte]);
    }
}

void CTabellenseite::PrintWert(const std::string& text, const std::string& spalte) {
    // The column title decides the alignment. An amount has 60 - 10 - 1 = 49 of width to fit into.
    if (spalte == Jahrestitel)
        ShowLeft(text, X);
    else
        ShowFitted(text, X - betragsrand, Y, Spaltenbreite - betragsrand - 1, PDF_RIGHT);
}

void CTabellenseite::PrintSummen(const std::vector<CMoney>& summen) {
    Rule(LeftX, RightX, Y - unterlaenge, linienbreite);
    Y -= Summenabstand;
    UseFont(FontBold, Zeilenschrift);
    PrintBetraege(summen);
    // Draws the rules between the columns in one stroke down to the sums, so it has to wait until
    // their baseline is known.
    for (std::size_t spalte = 0; spalte < Gruppe.titel.size(); ++spalte)
        StrokeLine(SpaltenX(spalte), LinienOben, SpaltenX(spalte), Y - unterlaenge);
}

void CTabellenseite::PrintAbsaetze(std::span<const Tabellennachtrag::Absatz> absaetze) {
    for (const Tabellennachtrag::Absatz& absatz : absaetze) {
        if (absatz.neueSeite) {
            BeendeSeite();
            BeginneTextseite();
        } else {
            // Skipped on a new page, where `BeginneTextseite` has already put the cursor on the
            // first line.
            Y -= absatz.abstand;
        }
        absatz.Print(*this);
    }
}
