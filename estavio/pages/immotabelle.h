#pragma once

#include <string>
#include <vector>

#include "estavio/pages/tabellenseite.h"

/// A year table: the years of the forecast with columns of the user's choice, their sums and notes.
///
/// Up to 8 columns print upright, more in landscape. Years, columns and notes that do not fit continue on further
/// pages. The table raises the property's page number itself.
class CImmoTabelle : public CTabellenseite {
public:
    std::string Titel;
    int SubText = 0;  ///< Not 0 adds the summary of the investment.
    std::vector<CImmoTabellenSpalte> Spalten;

    void Pdf() override;
    /// Needs `Immobilie`, but no document.
    int PageCount() override;
    void PdfPageHeader() override;

private:
    struct Plan;

    Plan Planen();
    std::vector<Spaltengruppe> Gruppen(Messblatt& messblatt) const;
    Tabellennachtrag Nachtrag(Messblatt& messblatt, const Spaltengruppe& letzte) const;
    bool HatSpalte(Jahresspalte::Thema thema) const;
    void BeginneTextseite() override;
};
