/*
 * Prints the articles as a price list in PDF, one initial of the reference after the other. Pdf()
 * reads the articles of an initial in one sorted query and hands them down as spans:
 * PdfListArtikel splits them by designation, PdfListMerkmal2 by second feature, PdfListMerkmal3
 * walks the rows and PdfZeile draws them. A group ends where neighbours differ, so the splitting
 * depends on the order of the query. The levels share Y, which falls from topY towards bottomY,
 * and the lists check the room left before a further group or row. Bookmarks of upper levels are
 * the parents of lower ones.
 */
#include "kdMercato/printing/preisliste.h"

#include <algorithm>
#include <vector>

#include "kdMercato/records/belegzahlen.h"
#include "shared/numeric.h"

namespace {

constexpr float leftX = 50;
constexpr float rightX = 545;
constexpr float topY = 690;
/// What is kept free for the foot.
constexpr float bottomY = 102;
constexpr float textSize = 12;
constexpr float zusatzDepth = 10;
constexpr float merkmal2Indent = 10;

/// A column. A text that is wider is printed smaller.
struct Spalte {
    float x;
    float width;
};
// For a column set to the right, x is its right edge. referenz thus runs from 30 to 120, merkmal5
// from 320 to 410 and einzelpreis from 412 to 470, so widening one means moving its neighbours.
constexpr Spalte referenz{120, 90}, merkmal3{130, 95}, merkmal4{230, 85}, merkmal5{320, 90};
constexpr Spalte einzelpreis{470, 58}, evPreis{rightX, 70};

/// The articles of one initial in the order of the list. Designations follow their lowest references.
std::vector<COldArtikel> ReadArtikel(const std::string& initial) {
    COldArtikel artikel;
    const char* table = artikel.GetFullTableName();
    const std::string condition = Format("LEFT(Referenz1, 1)='%s'", Escape(initial).c_str());
    // The null-safe comparison keeps articles whose designation is NULL, which a plain equals
    // would drop from the join. If 'Zange' starts at A100 and 'Bohrer' at A200, all of 'Zange'
    // comes first. Sorting by designation after Erste keeps two designations with the same lowest
    // reference from mixing, which SplitBy needs.
    return ReadAll<COldArtikel>(artikel.NewQuery(
        "SELECT A.* FROM %s A JOIN (SELECT Bezeichnung, MIN(Referenz1) AS Erste FROM %s WHERE %s GROUP BY Bezeichnung) "
        "B"
        " ON B.Bezeichnung<=>A.Bezeichnung WHERE %s ORDER BY Erste, A.Bezeichnung, Merkmal2, Merkmal3, Referenz1, ID",
        table, table, condition.c_str(), condition.c_str()));
}

/// Splits a list where a column changes. Like the database's order, it ignores case and trailing blanks.
std::vector<std::span<const COldArtikel>> SplitBy(std::span<const COldArtikel> artikel,
                                                  std::string Artikeldaten::*column) {
    const auto key = [&](std::size_t i) {
        std::string text = ToUpper(artikel[i].*column);
        return TrimRight(text);
    };
    std::vector<std::span<const COldArtikel>> gruppen;
    // end runs one past the last index to close the last group. The keys A A B B B give articles 0
    // to 1 when end is 2, and 2 to 4 when it is 5; an empty list gives no group. The spans point
    // into the caller's articles and must not outlive them.
    for (std::size_t begin = 0, end = 1; end <= artikel.size(); ++end) {
        if (end < artikel.size() && key(end) == key(begin)) continue;
        gruppen.push_back(artikel.subspan(begin, end - begin));
        begin = end;
    }
    return gruppen;
}

}  // namespace

void CPreisliste::Pdf() {
    BeginDocument();
    // Cleared so that the first page bookmarks its manufacturer even when the same object prints
    // again.
    LetzterHersteller.clear();
    BookmarkHersteller = BookmarkBezeichnung = BookmarkMerkmal2 = 0;

    const std::string auswahl =
        HKurzAuswahl.empty() ? "" : Format("WHERE LEFT(Referenz1, 1)='%s' ", Escape(GetLeft(HKurzAuswahl, 1)).c_str());
    for (const CRow& row :
         ArtikelHersteller.NewQuery("SELECT DISTINCT LEFT(Referenz1, 1) AS Initial FROM %s %sORDER BY Initial",
                                    ArtikelHersteller.GetFullTableName(), auswahl.c_str())) {
        // The header asks this article for the manufacturer's name, so the reference has to be set
        // before it.
        ArtikelHersteller.Referenz1 = row.GetField("Initial");
        PdfPageHeader();
        // The vector is a temporary that lives until the call returns, long enough for the spans
        // taken from it.
        PdfListArtikel(ReadArtikel(ArtikelHersteller.HKurz()));
        PdfPageFooter();
    }
}

void CPreisliste::PdfPageHeader() {
    CPDF::PdfPageHeader();
    const std::string hersteller = ArtikelHersteller.Hersteller();
    // A page that continues the same manufacturer adds no second bookmark.
    if (hersteller != LetzterHersteller) AddBookmark(BookmarkHersteller, hersteller, 0);
    LetzterHersteller = hersteller;

    UseFont(FontBold, textSize);
    ShowFitted(hersteller, leftX, 750, 240);
    ShowFitted(Title, rightX, 750, 240, PDF_RIGHT);
    UseFont(FontNormal, textSize);
    ShowFitted(Untertitel + " " + Datum.Text(), leftX, 733, rightX - leftX);

    PdfBand(leftX, rightX, 703);
    UseFont(FontBold, textSize);
    const auto titel = [&](const std::string& text, Spalte spalte, PDFAlign align) {
        ShowFitted(text, spalte.x, 700, spalte.width, align);
    };
    titel("Referenz", referenz, PDF_RIGHT);
    titel(Einstellungen.GetText("Warenwirtschaft Bezeichnung Merkmal3"), merkmal3, PDF_LEFT);
    titel(Einstellungen.GetText("Warenwirtschaft Bezeichnung Merkmal4"), merkmal4, PDF_LEFT);
    titel(Einstellungen.GetText("Warenwirtschaft Bezeichnung Merkmal5"), merkmal5, PDF_LEFT);
    titel("UEP / €", einzelpreis, PDF_RIGHT);
    titel("PP / €", evPreis, PDF_RIGHT);
    UseBlack();
    Y = topY;
}

void CPreisliste::PdfPageFooter() {
    UseFont(FontBold, textSize);
    PdfFooterBand(leftX, rightX, PageCounter);
    PdfLib->end_page();
}

// The header sets Y back to topY, so callers must not go on with a height they noted before.
void CPreisliste::PdfNextPage() {
    PdfPageFooter();
    PdfPageHeader();
}

void CPreisliste::AddBookmark(int& bookmark, const std::string& text, int parent) {
    if (!text.empty()) bookmark = PdfLib->add_bookmark2(text, parent, 0);
}

long CPreisliste::GetHightOfArtikelList(Gruppe artikel) const {
    return GetHightOfMerkmal2List(SplitBy(artikel, &Artikeldaten::Merkmal2).front());
}

// Counts one line per article: 20 rows at a LineHeight of 12 give 240. Headings and wrapped lines
// are left out; PdfListMerkmal3 catches those when a row no longer fits.
long CPreisliste::GetHightOfMerkmal2List(Gruppe artikel) const {
    return ToInt(static_cast<double>(artikel.size()) * LineHeight);
}

/// A blank line before a group, or a new page when this one is too full for it.
void CPreisliste::BeginGruppe(long height) {
    // With a LineHeight of 12 the least room is 4 * 12 + 10 = 58, so a group of three rows (36)
    // goes to a new page when Y is below 160. A group higher than 588, the room between topY and
    // bottomY, always starts a new page and is broken by PdfListMerkmal3.
    const float headingsAndOneLine = 4 * LineHeight + zusatzDepth;
    if (std::max(static_cast<float>(height), headingsAndOneLine) + bottomY > Y)
        PdfNextPage();
    else
        nl(1);
}

void CPreisliste::PdfUeberschrift(const std::string& text, float x, int font) {
    UseFont(font, textSize);
    // nl(1) moves down before the text is drawn and supplies its height.
    ShowFitted(text, x, nl(1), rightX - x);
}

void CPreisliste::PdfListArtikel(Gruppe artikel) {
    for (Gruppe gruppe : SplitBy(artikel, &Artikeldaten::Bezeichnung)) {
        // The first group follows the page header and needs neither gap nor check. The break must
        // come before the bookmark, as PDFlib points a bookmark at the current page.
        if (gruppe.data() != artikel.data()) BeginGruppe(GetHightOfArtikelList(gruppe));
        AddBookmark(BookmarkBezeichnung, gruppe.front().Bezeichnung, BookmarkHersteller);
        PdfUeberschrift(gruppe.front().Bezeichnung, leftX, FontBold);
        PdfListMerkmal2(gruppe);
    }
}

void CPreisliste::PdfListMerkmal2(Gruppe artikel) {
    for (Gruppe gruppe : SplitBy(artikel, &Artikeldaten::Merkmal2)) {
        // The first group stands directly under the designation, and its room was settled when
        // that began.
        if (gruppe.data() != artikel.data()) BeginGruppe(GetHightOfMerkmal2List(gruppe));
        AddBookmark(BookmarkMerkmal2, gruppe.front().Merkmal2, BookmarkBezeichnung);
        PdfUeberschrift(gruppe.front().Merkmal2, leftX + merkmal2Indent, FontBoldOblique);
        PdfListMerkmal3(gruppe);
    }
}

void CPreisliste::PdfListMerkmal3(Gruppe artikel) {
    // An empty predecessor makes the first row print its number and features in full.
    Artikeldaten vorige;
    for (const COldArtikel& zeile : artikel) {
        if (!vorige.Referenz1.empty() && vorige.Referenz1 != zeile.Referenz1) nl(1);
        // Measured with every feature, as after a new page each is printed.
        const float depth = Merkmaltiefe(zeile, {});
        // With a LineHeight of 12, a depth of 24 and a Merkmal3Zusatz, the row needs 12 + 24 + 10
        // = 46 points, so Y must be at least 148.
        if (Y - LineHeight - depth - (zeile.Merkmal3Zusatz.empty() ? 0 : zusatzDepth) < bottomY) {
            // The group goes on under its headings, which keep their bookmarks on the page where it began.
            PdfNextPage();
            PdfUeberschrift(zeile.Bezeichnung, leftX, FontBold);
            PdfUeberschrift(zeile.Merkmal2, leftX + merkmal2Indent, FontBoldOblique);
            vorige = {};
        }
        PdfZeile(zeile, vorige);
        vorige = zeile;
    }
}

namespace {

/// The features of a row that differ from those of the row before, in their columns.
std::vector<std::pair<const std::string&, Spalte>> Merkmale(const Artikeldaten& artikel, const Artikeldaten& vorige) {
    // The pairs refer to the strings of artikel without copying them, so the result must not
    // outlive it.
    std::vector<std::pair<const std::string&, Spalte>> merkmale;
    if (artikel.Merkmal3 != vorige.Merkmal3) merkmale.emplace_back(artikel.Merkmal3, merkmal3);
    if (artikel.Merkmal4 != vorige.Merkmal4) merkmale.emplace_back(artikel.Merkmal4, merkmal4);
    // Goes in even where it is unchanged, unlike the other two.
    merkmale.emplace_back(artikel.Merkmal5, merkmal5);
    return merkmale;
}

}  // namespace

/// Lines never come closer than their font's size, as wrapped features do.
float CPreisliste::Zeilenabstand() const {
    return std::max(LineHeight, textSize);
}

std::vector<std::string> CPreisliste::Referenzzeilen(const Artikeldaten& artikel, const Artikeldaten& vorige) const {
    std::vector<std::string> zeilen;
    if (artikel.Referenz1 == vorige.Referenz1) return zeilen;
    const std::string text = ReferenzZeilen(artikel.Referenz1, referenz.width);
    // Cuts the number at its line breaks: '4711-', a break and '22' make eight characters, are cut
    // at 5, and the loop ends after '22', when von passes the length.
    for (std::size_t von = 0; von <= text.size();) {
        const std::size_t bis = std::min(text.find('\n', von), text.size());
        zeilen.push_back(text.substr(von, bis - von));
        von = bis + 1;
    }
    return zeilen;
}

float CPreisliste::Merkmaltiefe(const Artikeldaten& artikel, const Artikeldaten& vorige) {
    // Nothing is drawn, but the measuring goes by the current font, so it must be the one PdfZeile
    // uses.
    UseFont(FontNormal, textSize);
    const std::size_t nummer = Referenzzeilen(artikel, vorige).size();
    // An unchanged number has zero lines; raising that to 1 before subtracting keeps the unsigned
    // value from wrapping round. Three lines at a distance of 12 give 24.
    float depth = static_cast<float>(std::max<std::size_t>(nummer, 1) - 1) * Zeilenabstand();
    for (const auto& [text, spalte] : Merkmale(artikel, vorige))
        depth = std::max(depth, DepthWhenWrapped(text, spalte.width));
    return depth;
}

/// What is the same as in the line before is left out. A long feature wraps in its column rather than shrink below a
/// readable size, and so does a long article number, at its size; the row is as deep as its deepest cell.
void CPreisliste::PdfZeile(const Artikeldaten& artikel, const Artikeldaten& vorige) {
    const auto zelle = [&](const std::string& text, Spalte spalte, PDFAlign align) {
        ShowFitted(text, spalte.x, Y, spalte.width, align);
    };
    const bool neuesMerkmal3 = artikel.Merkmal3 != vorige.Merkmal3;
    nl(1);
    UseFont(FontNormal, textSize);
    const std::vector<std::string> nummer = Referenzzeilen(artikel, vorige);
    for (std::size_t zeile = 0; zeile < nummer.size(); ++zeile)
        ShowFitted(nummer[zeile], referenz.x, Y - static_cast<float>(zeile) * Zeilenabstand(), referenz.width,
                   PDF_RIGHT);
    // Must be reckoned as in Merkmaltiefe, or the row would outgrow the room that was checked for
    // it.
    float depth = static_cast<float>(std::max<std::size_t>(nummer.size(), 1) - 1) * Zeilenabstand();
    for (const auto& [text, spalte] : Merkmale(artikel, vorige))
        depth = std::max(depth, ShowWrapped(text, spalte.x, Y, spalte.width));
    zelle(Preistext(artikel.Einzelpreis.Value()), einzelpreis, PDF_RIGHT);
    zelle(Preistext(artikel.EvPreis.Value()), evPreis, PDF_RIGHT);
    // Comes after the prices, which belong on the first line of the row.
    Y -= depth;
    if (!neuesMerkmal3 || artikel.Merkmal3Zusatz.empty()) return;
    Y -= zusatzDepth;
    UseFont(FontNormal, SmallSize);
    ShowLeft(artikel.Merkmal3Zusatz, merkmal3.x);
}
