/*
 * Prints one landscape page as a sum: the loan need times a yearly rate gives the repayment, the
 * surplus or loss from letting is taken off or added, and the monthly remainder stands at the
 * bottom. Pdf works out the figures first, then lets one method per row print them from the top
 * down. The rows share the cursor Y, which each moves on for the next, so the order of the calls
 * is the order on the page.
 */
#include "estavio/forms/tilgung_in_zwoelf.h"

#include "estavio/pages/gesamtspalten.h"
#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

namespace {

// ---- Wording ----

namespace text {

constexpr char laufzeit[] = "12 Jahre";
constexpr const char* spalten[] = {"Darlehen", "Tilgung in %", "Tilgung p.a.", "Tilgung mtl."};
// Has to name the same rate as the factor in Jahrestilgung, since it is printed in place of a rate
// of 0.
constexpr char standardsatz[] = "7.71%";
constexpr char ueberschuss[] = "Abzüglich Überschuß aus Vermietung\n(siehe Spalte %zu der Tabelle)";
constexpr char verlust[] = "Zuzüglich Verlust aus Vermietung\n(siehe Spalte %zu der Tabelle)";
/// The column of the total table that holds the surplus, or the loss.
constexpr char ueberschussSpalte[] = "Lfd. Ergebnis der Immobilie";
constexpr char fazit[] = "dann wäre die Immobilie\nnach 12 Jahren bezahlt!!!";

}  // namespace text

// ---- Figures ----

double Jahrestilgung(const CMoney& darlehen, const CMoney& prozent) {
    // A rate of 0 counts as not given: a loan of 200000 then needs 15420 a year, or 1285 a month.
    constexpr double standardsatz = 0.0771;
    return prozent != 0 ? darlehen * prozent / 100 : darlehen * standardsatz;
}

/// Of the first calendar year after moving in, with the losses that the years before carry into it.
double Jahresueberschuss(CImmobilie& immo) {
    immo.InvestmentfondsKalkulieren();
    const int bezugsjahr = immo.DatumFuer(CImmobilie::AbBezug).Jahr;
    // Taxes are worked out up to the year of moving in before the following year is asked for:
    // moving in 2024 gives the figure of 2025. The minus below turns an expense into a negative
    // surplus.
    immo.SteuerBerechnenBis(bezugsjahr);
    return -immo.AufwandVorInvestmentfonds(ToInt(bezugsjahr + 1.0));
}

// ---- Layout ----

// From the left edge: the centre of the first column, and the right edges of the amounts
constexpr float firstColumn = 50;
constexpr float columnWidth = 200;
constexpr float yearlyColumn = 490;
constexpr float monthlyColumn = 680;
constexpr float sumStart = 510;
constexpr float sumLabel = 550;

constexpr float largeFont = 18;

}  // namespace

void CTilgungInZwoelf::Pdf() {
    const CMoney darlehen = Immobilie->Darlehensbedarf();
    const CMoney tilgung = Jahrestilgung(darlehen, Immobilie->ZinssatzTilgung12Jahre);
    const CMoney ueberschuss = Jahresueberschuss(*Immobilie);

    // Swaps only an upright sheet, so a second run on the same object does not turn it back.
    if (PageWidth < PageHeight) std::swap(PageWidth, PageHeight);
    SetGeometry(60, 12);
    BeginPlainPage(520);
    ShowRight(text::laufzeit, RightX);
    Y -= 100;

    PrintSpaltentitel();
    PrintTilgung(darlehen, tilgung);
    PrintUeberschuss(ueberschuss);
    // The sign does the work: with 15420 to repay, a surplus of 3000 leaves 1285 - 250 = 1035, a
    // loss of 3000 gives 1285 + 250 = 1535.
    PrintErgebnis(tilgung / 12 - ueberschuss / 12);
    UseFont(FontBold, largeFont);
    ShowParagraph(text::fazit, LeftX + 500, RightX - (LeftX + 500), "justify");
    PdfPageFooter();
}

void CTilgungInZwoelf::PrintSpaltentitel() {
    UseFont(FontNormal, largeFont);
    float x = LeftX + firstColumn;
    for (const char* titel : text::spalten) {
        ShowCentered(titel, x);
        x += columnWidth;
    }
    Rule(LeftX, RightX, Y - 10, 2);
    nl(4);
}

void CTilgungInZwoelf::PrintTilgung(const CMoney& darlehen, const CMoney& tilgung) {
    const CMoney& prozent = Immobilie->ZinssatzTilgung12Jahre;
    // The rate stands at 250, and the signs half a column to either side of it, at 150 and 350.
    const float rateX = LeftX + firstColumn + columnWidth;
    ShowEuro(darlehen, firstColumn, PDF_CENTER);
    UseFont(FontBold, largeFont);
    ShowCentered("x", rateX - columnWidth / 2);
    ShowCentered(prozent != 0 ? prozent.Text() + "%" : text::standardsatz, rateX);
    ShowCentered("=", rateX + columnWidth / 2);
    ShowEuro(tilgung, yearlyColumn);
    ShowEuro(tilgung / 12, monthlyColumn);
    nl(4);
}

/// A loss is added to the repayment as a positive amount, so that the line says what it does.
void CTilgungInZwoelf::PrintUeberschuss(const CMoney& ueberschuss) {
    const bool verlust = ueberschuss < 0;
    const CMoney betrag = verlust ? CMoney(-ueberschuss) : ueberschuss;
    UseFont(FontNormal, largeFont);
    ShowBoxed(
        Format(verlust ? text::verlust : text::ueberschuss, Gesamtspaltennummer(*Immobilie, text::ueberschussSpalte)),
        LeftX, Y, 400, "left", "");
    ShowCentered("/12", LeftX + sumLabel);
    ShowEuro(betrag, yearlyColumn);
    ShowEuro(betrag / 12, monthlyColumn);
    Rule(LeftX + sumStart, RightX, Y - 10, 1);
    nl(4);
}

void CTilgungInZwoelf::PrintErgebnis(const CMoney& monatlich) {
    UseFont(FontNormal, largeFont);
    ShowCentered("mtl.", LeftX + sumLabel);
    ShowEuro(monatlich, monthlyColumn);
    for (float drop : {10, 12}) Rule(LeftX + sumStart, RightX, Y - drop, 1);
    nl(5);
}

/// `x` counts from the left edge.
void CTilgungInZwoelf::ShowEuro(const CMoney& betrag, float x, int align) {
    constexpr float width = 110;
    // Leaves the bold font set, so a row that goes on with plain text has to choose its font
    // again.
    UseFont(FontBold, largeFont);
    ShowFitted(betrag.Text(CMoney::Whole) + " €", LeftX + x, Y, width, align);
}
