/*
 * Prints a year's sales against the planned figures, by customer category and manufacturer, on
 * landscape pages. Pdf() starts a page for each category, where each manufacturer is worked out
 * into Line, printed and added to CategorySum. The finished sums collect in CategorySums, from
 * which PdfSummary prints a block per category and the grand total, so it has to run last.
 * Headings and differences are printed from Line, which must be filled before. CSalesForecast is
 * both the report and the record of a plan, and a plan is read through a second object.
 */
#include "kdMercato/printing/salesforecast.h"

#include <cmath>

#include "kdFundus/wertauswahl.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/kundenkategorie.h"
#include "shared/numeric.h"

namespace {

/// No block of lines begins below this.
constexpr float umbruchY = 160;
constexpr float labelIndent = 30;

// Indexed by month - 1, so the order must stay that of the calendar. BindColumns and
// PdfCalcForecast both rely on it.
constexpr CMoney CSalesForecast::*targets[] = {
    &CSalesForecast::Soll01, &CSalesForecast::Soll02, &CSalesForecast::Soll03, &CSalesForecast::Soll04,
    &CSalesForecast::Soll05, &CSalesForecast::Soll06, &CSalesForecast::Soll07, &CSalesForecast::Soll08,
    &CSalesForecast::Soll09, &CSalesForecast::Soll10, &CSalesForecast::Soll11, &CSalesForecast::Soll12};

// Indexed by column, from 1. The quarters stand after their months at 4, 8, 12 and 16, the year at
// 17.
constexpr const char* captions[] = {"",    "Jan", "Feb", "Mar", "I",   "Apr", "May", "Jun", "II",
                                    "Jul", "Aug", "Sep", "III", "Okt", "Nov", "Dez", "IV",  "p.a."};

constexpr bool IsQuarter(int column) {
    return column % 4 == 0;
}

using Months = std::array<double, 12>;

/// The columns for twelve months. Quarters and the year are cut to whole numbers after summing.
CSF::Figures FiguresOf(const Months& months) {
    CSF::Figures figures;
    // A month is added to its own column, its quarter and the year. For May, (5 + 2) / 3 gives 2
    // in whole numbers, and times 4 that is column 8.
    for (int month = 1; month <= 12; ++month)
        for (int column : {CSF::ColumnOfMonth(month), (month + 2) / 3 * 4, CSF::YearColumn})
            figures[column] += months[month - 1];
    // Rounding to cents first keeps a sum held as 299.9999999 from being cut to 299. As months are
    // cut too, a quarter can exceed what they show: three times 1.5 prints as 1, 1, 1 and 4.
    for (CMoney& figure : figures) figure = std::trunc(Round(figure.Value(), 2));
    return figures;
}

std::vector<std::string> ReadWerteliste(int type) {
    CWertauswahl liste;
    std::vector<std::string> texts;
    // Grouping lists a text once even if it is stored twice, and the lowest ID sets the order.
    for (const CRow& row : liste.NewQuery("SELECT Text FROM %s WHERE Type=%d GROUP BY Text ORDER BY MIN(ID)",
                                          liste.GetFullTableName(), type))
        texts.push_back(row.GetField("Text"));
    return texts;
}

/// The pieces of one document kind that went to a category's customers for a manufacturer's articles: the month
/// of the document as "Monat" and the price with `sign` as "Betrag".
std::string Belegte(CRechnung& beleg, int sign, int year, const std::string& category,
                    const std::string& manufacturer) {
    CWare& item = beleg.Position;
    // Gives the query and not its result, so that ReadSales can combine two of them. The customers
    // are chosen with IN, since a join would double the amounts of a customer stored twice in the
    // category.
    return Format(
        "SELECT MONTH(R.Datum) AS Monat, %d * W.Einzelpreis AS Betrag FROM %s R"
        " JOIN %s WGR ON WGR.ALRType=%d AND WGR.IDParent=R.ID JOIN %s W ON W.ID=WGR.IDWare"
        " WHERE YEAR(R.Datum)=%d AND R.IDAdr IN (SELECT IDAdr FROM %s WHERE Kategorie='%s')"
        " AND LEFT(W.Referenz1, 1)='%s'",
        sign, beleg.GetFullTableName(), item.Warengeschichte.GetFullTableName(), beleg.ALRType, item.GetFullTableName(),
        year, CKundenKategorie().GetFullTableName(), Escape(category).c_str(),
        Escape(GetLeft(manufacturer, 1)).c_str());
}

/// What was invoiced to a category's customers for a manufacturer's articles, less what was credited to them, by
/// the month of the invoice or credit note, in whole thousands of euros.
Months ReadSales(int year, const std::string& category, const std::string& manufacturer) {
    CRechnung invoice;
    CGutschrift credit;
    const std::string invoiced = Belegte(invoice, 1, year, category, manufacturer);
    const std::string credited = Belegte(credit, -1, year, category, manufacturer);
    Months months{};
    // UNION ALL keeps equal rows; a plain UNION would merge two pieces sold at the same price in
    // the same month. Months without documents return no row and stay 0.
    for (const CRow& row :
         invoice.NewQuery("SELECT Monat, SUM(Betrag) AS Sales FROM (%s UNION ALL %s) B GROUP BY Monat",
                          invoiced.c_str(), credited.c_str())) {
        const int month = row.GetIntField("Monat");
        // The check keeps a month of 0 from indexing before the array. Cutting goes towards zero:
        // 12,999 gives 12 and -1,500 gives -1.
        if (month >= 1 && month <= 12) months[month - 1] = std::trunc(row.GetDoubleField("Sales") / 1000);
    }
    return months;
}

}  // namespace

CSF::CSF() {
    // Right edges of the figures, 42 points apart: column 1 at 139 and the year, column 17, at 139
    // + 16 * 42 = 811, within the page width of 842.
    for (int column = 1; column <= YearColumn; ++column) X[column] = 139.0f + 42.0f * static_cast<float>(column - 1);
}

void CSF::Reset() {
    Sales = Forecast = Figures();
}

CSF& CSF::operator+=(const CSF& other) {
    // Adds the figures as already cut, quarters and year included, so a sum matches the lines
    // printed above it.
    for (int column = 1; column <= YearColumn; ++column) {
        Sales[column] += other.Sales[column];
        Forecast[column] += other.Forecast[column];
    }
    return *this;
}

CSalesForecast::CSalesForecast() {
    PageWidth = 842;
    PageHeight = 595;
    LineHeight = 12;
}

void CSalesForecast::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Kategorie", Kategorie, 50, 0, Indexed);
    columns.Add("Hersteller", Hersteller, 50, 0, Indexed);
    columns.Add("Jahr", Jahr, 4, 0, Indexed);
    for (int month = 1; month <= 12; ++month)
        columns.Add(Format("Soll%02d", month).c_str(), this->*targets[month - 1], 10, 2, Indexed);
}

void CSalesForecast::Pdf() {
    BeginDocument();
    // Without these resets a second run on the same object would add to the old sums and page
    // numbers.
    PageNumber = 0;
    CategorySums.clear();
    Total.Reset();
    PdfListKategorie();
    PdfSummary();
}

void CSalesForecast::PdfListKategorie() {
    for (const std::string& category : ReadWerteliste(Categories)) {
        PdfPageHeader();
        // Line.Label is more than a heading: PdfCalcSales and PdfCalcForecast select by it.
        Line.Label = CategorySum.Label = category;
        CategorySum.Reset();
        PdfLineKategorie();
        PdfListHersteller();
        CategorySums.push_back(CategorySum);
        PdfPageFooter();
    }
}

void CSalesForecast::PdfListHersteller() {
    // Begins anew for each category, because the sales are read per category.
    initialsCounted_.clear();
    bool first = true;
    for (const std::string& manufacturer : ReadWerteliste(Manufacturers)) {
        // A block is a name and three rows, and four lines of 12 points lead from 160 down to 112.
        // After a break the category is printed again above it.
        if (Y < umbruchY) {
            PdfNextPage();
            PdfLineKategorie();
        } else if (!first) {
            nl(1);
        }
        first = false;
        Line.Manufacturer = manufacturer;
        UseFont(FontBold, 10);
        ShowLeft(manufacturer, LabelX + 15);
        nl(1);
        PdfCalcSales();
        PdfCalcForecast();
        PdfLineDifference();
        // Must follow both calculations, which fill the sales and the forecast of Line.
        CategorySum += Line;
    }
}

void CSalesForecast::PdfCalcSales() {
    // Articles belong to the first manufacturer with their initial; a second one would count them again.
    const bool first = initialsCounted_.insert(ToUpper(GetLeft(Line.Manufacturer, 1))).second;
    // With 'Ab' and then 'Ac' in the list, 'Ab' gets the sales of the initial A and 'Ac' gets
    // zeros.
    Line.Sales = FiguresOf(first ? ReadSales(ReportYear, Line.Label, Line.Manufacturer) : Months{});
    PdfLineSales();
}

void CSalesForecast::PdfCalcForecast() {
    // A separate record, so that the search leaves the fields of the running report alone.
    CSalesForecast plan;
    plan.SeekWhere("Kategorie='%s' AND Hersteller='%s' AND Jahr=%d", Escape(Line.Label).c_str(),
                   Escape(Line.Manufacturer).c_str(), ReportYear);
    Months months;
    for (std::size_t i = 0; i < months.size(); ++i) months[i] = (plan.*targets[i]).Value();
    Line.Forecast = FiguresOf(months);
    PdfLineForecast();
}

void CSalesForecast::PdfSummary() {
    PdfPageHeader();
    for (const CSF& category : CategorySums) {
        Total += category;
        PdfSummaryBlock(category);
    }
    Total.Label = "Total";
    PdfSummaryBlock(Total);
    PdfPageFooter();
}

void CSalesForecast::PdfSummaryBlock(const CSF& line) {
    if (Y < umbruchY) PdfNextPage();
    // Copied because the methods below print from Line and not from a parameter.
    Line = line;
    PdfLineKategorie();
    PdfLineSales();
    PdfLineForecast();
    PdfLineDifference();
    nl(1);
}

void CSalesForecast::PdfLineKategorie() {
    UseFont(FontBold, 12);
    ShowLeft(Line.Label, LabelX);
    nl(1);
}

void CSalesForecast::ShowLabel(const char* label) {
    UseFont(FontNormal);
    ShowLeft(label, LabelX + labelIndent);
}

void CSalesForecast::ShowFigure(const CMoney& figure, int column) {
    UseFont(column < 4 ? FontNormal : FontBold);
    ShowRight(figure.Text(CMoney::Whole), Line.X[column]);
}

void CSalesForecast::PdfLineFigures(const char* label, const CSF::Figures& figures) {
    ShowLabel(label);
    for (int column = 1; column <= CSF::YearColumn; ++column) ShowFigure(figures[column], column);
    nl(1);
}

/// The columns that can be compared yet. In the current year they end with the current month.
int CSalesForecast::ColumnsPassed() const {
    const CDatum today = CDatum::Heute();
    // In June this is column 7, so quarter II in column 8 is first compared in July.
    if (ReportYear == today.Jahr) return CSF::ColumnOfMonth(today.Monat);
    // A past year is compared in full; 0 for a future one keeps the loop in PdfLineDifference from
    // running.
    return ReportYear < today.Jahr ? CSF::YearColumn : 0;
}

void CSalesForecast::PdfLineDifference() {
    BlueRule(LabelX + labelIndent, Line.X.back(), Y + 10, 1);
    ShowLabel("Difference");
    for (int column = 1, last = ColumnsPassed(); column <= last; ++column) {
        const CMoney difference = Line.Difference(column);
        Textfarbe(difference > 0 ? "006600" : "000000");
        ShowFigure(difference, column);
    }
    // Back to black, or what follows would take the green of a last positive difference.
    Textfarbe("000000");
    nl(1);
}

void CSalesForecast::PdfPageHeader() {
    CPDF::PdfPageHeader();
    Y = 545;
    UseFont(FontBold, 12);
    ShowLeft(Format("Sales Forecast %d", ReportYear), LabelX);
    UseFont(FontBold, 10);
    ShowRight("*** for internal use only ***", Line.X.back());

    Y -= 40;
    PdfBand(LabelX, Line.X.back(), Y);
    Y -= 3;
    for (int column = 1; column <= CSF::YearColumn; ++column) {
        // Stands 13 points to the left to leave room for the quarter's numeral, which ends at the
        // column's edge.
        if (IsQuarter(column)) ShowRight("Q.", Line.X[column] - 13);
        ShowRight(captions[column], Line.X[column]);
    }
    UseBlack();
    // Leaves Y at 545 - 40 - 3 - 20 = 482 for the first line.
    Y -= 20;
}

void CSalesForecast::PdfPageFooter() {
    UseFont(FontBold, 10);
    PdfFooterBand(LabelX, Line.X.back(), ++PageNumber);
    UseFont(FontNormal, SmallSize);
    ShowLine(Format("All numbers in T-EURO, %s", CDatum::Heute().Str()), LabelX, 60, PDF_LEFT);
    PdfLib->end_page();
}

void CSalesForecast::PdfNextPage() {
    PdfPageFooter();
    PdfPageHeader();
}
