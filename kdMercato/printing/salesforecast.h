#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "kdFundus/tabelle.h"
#include "kdMercato/printing/mercato_pdf.h"
#include "shared/money.h"

/// One line of the sales forecast, in whole thousands of euros. Its columns count from 1: three months and their
/// quarter, four times, and then the year.
class CSF {
public:
    static constexpr int YearColumn = 17;
    using Figures = std::array<CMoney, YearColumn + 1>;

    std::array<float, YearColumn + 1> X{};  ///< The right edges.
    std::string Label;
    std::string Manufacturer;
    Figures Sales;
    Figures Forecast;

    CSF();
    static constexpr int ColumnOfMonth(int month) { return month + (month - 1) / 3; }

    CMoney Difference(int column) const { return Sales.at(column) - Forecast.at(column); }
    /// Zeroes the figures.
    void Reset();
    /// Adds the figures.
    CSF& operator+=(const CSF& other);
};

/// A year's sales targets for one customer category and manufacturer. As a PDF writer it compares all targets of
/// `ReportYear` with what was invoiced.
class CSalesForecast : public CTabelle, public CMercatoPDF {
public:
    /// The value lists (`CWertauswahl::Type`) whose texts the report goes through.
    enum Werteliste : int { Categories = 1, Manufacturers = 2 };

    int ReportYear = 0;

    unsigned IDAdr = 0;
    std::string Kategorie;
    std::string Hersteller;  ///< The short code.
    int Jahr = 0;
    /// In thousands of euros.
    CMoney Soll01, Soll02, Soll03, Soll04, Soll05, Soll06, Soll07, Soll08, Soll09, Soll10, Soll11, Soll12;

    CSalesForecast();
    std::string TableName() const override { return "salesforecast"; }

protected:
    void BindColumns(CFeldListe& columns) override;

    void Pdf() override;
    void PdfPageHeader() override;
    void PdfPageFooter();
    void PdfNextPage() override;

    void PdfListKategorie();
    void PdfListHersteller();
    /// These work out the figures of `Line` and print them.
    void PdfCalcSales();
    void PdfCalcForecast();
    void PdfLineKategorie();
    void PdfLineSales() { PdfLineFigures("Sales", Line.Sales); }
    void PdfLineForecast() { PdfLineFigures("Forecast", Line.Forecast); }
    void PdfLineDifference();
    long GetHightOfListKategorie() const { return 85; }

    CSF Line;  ///< The one being printed.
    CSF CategorySum;
    CSF Total;
    std::vector<CSF> CategorySums;
    float LabelX = 31;
    int PageNumber = 0;

private:
    void PdfSummary();
    void PdfSummaryBlock(const CSF& line);
    void PdfLineFigures(const char* label, const CSF::Figures& figures);
    void ShowLabel(const char* label);
    void ShowFigure(const CMoney& figure, int column);
    int ColumnsPassed() const;

    std::set<std::string> initialsCounted_;  ///< In the current category.
};
