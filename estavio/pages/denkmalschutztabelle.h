#pragma once

#include <optional>
#include <string>

#include "estavio/pages/tabellenseite.h"

/// The total table: all figures from the purchase to the end of the listed-building depreciation, or else of the
/// forecast, in landscape; below them `TextGesamttabelle`, the reduction of the debt and the later yield.
///
/// The columns take their colours from `GesamtTabFarben`. Rows move closer together where that keeps everything on
/// one page; otherwise further pages follow. The table raises the property's page number itself.
class CDenkmalschutzTabelle : public CTabellenseite {
public:
    void Pdf() override;
    /// Needs `Immobilie` and `TextGesamttabelle`, but no document.
    int PageCount() override;
    void PdfPageHeader() override;

protected:
    void PrintWert(const std::string& text, const std::string& spalte) override;
    /// The colour of a band in the heading; grey unless it has one.
    void SetFillColor(const std::string& spalte);

private:
    struct Plan;

    Plan Planen();
    void PlaneSpalten(Plan& plan, Messblatt& messblatt);
    void PlaneNachtrag(Plan& plan, Messblatt& messblatt);
    void PlaneSeiten(Plan& plan);
    float Oberkante() const;
    unsigned long Farbe(const std::string& spalte) const;
    void BeginneTextseite() override;
    void PrintBand(const std::string& titel, std::size_t erste, std::size_t anzahl);
    void PrintSpaltennummern(bool mitTilgung);
    void PrintPfeil(float spitzeX, unsigned long farbe);

    // The arrow to the note starts at the running result of the third year, if that is on the open page.
    std::optional<float> pfeilX_;
    std::optional<float> pfeilY_;
};
