#pragma once

#include <string>

#include "kdFundus/tabelle.h"

/// One page of a report layout.
class CImmoPages : public CTabelle {
public:
    /// The bit of `Options` with which `Init` also adds "Tilgung in 12 Jahren".
    static constexpr int MitTilgungInZwoelf = 1;

    unsigned IDOwner = 0;
    unsigned IDLayout = 0;
    int Drucken = 1;      ///< Selected for printing.
    int Reihenfolge = 0;  ///< The position in the layout, from 0.
    std::string Title;    ///< Names the kind of page.
    int PDF = 0;          ///< This and the next: that form of the report has the page.
    int HTML = 0;

    int Options = 0;  ///< Not stored.

    /// Takes the columns but the key.
    void operator=(const CImmoPages* source);
    void SetOwnerID(unsigned owner) { IDOwner = owner; }
    /// The title, cut to the width of a list where it is a long one.
    std::string ShortTitle() const;

    /// Appends a page to the layout; of one that is there it only sets the two flags. This record stays as it is. A
    /// page needs a title: without one nothing is stored.
    void AddPage(const char* title, int html, int pdf, unsigned idLayout) const;
    /// `AddPage` for each of the default pages.
    void Init(unsigned idLayout) const;
    /// Loads that page. Without one only `Reihenfolge` changes, to 0.
    void Get(const char* title, unsigned idLayout);

    /// These let the page change places with its neighbour, if it has one, and return its key.
    unsigned MoveUp(unsigned idLayout);
    unsigned MoveDown(unsigned idLayout);
    void SelectAll(unsigned idLayout) { Select(idLayout, true); }
    void SelectNone(unsigned idLayout) { Select(idLayout, false); }

    // Two walks through a layout in page order. They share one cursor, so finish one before starting the other.
    // The call after the end starts again.

    /// The title of the next selected page that has one; empty at the end.
    std::string GetPageToPrint(unsigned idLayout);
    /// This record, loaded with the next page that the PDF report has; null at the end.
    CImmoPages* GetPdfPage(unsigned idLayout);

    /// The pages that the PDF report has: the selected ones, and all.
    int CountPdfPageToPrint(unsigned idLayout);
    int PdfPageCount(unsigned idLayout);

    std::string TableName() const override { return "immopages"; }

protected:
    void BindColumns(CFeldListe& columns) override;
    void SetNextFreePos(unsigned idLayout);
    /// 0 for a layout without pages.
    unsigned GetMaxReihenfolge(unsigned idLayout);

private:
    CResult Pages(const char* condition, unsigned idLayout);
    CRow NextRow(const char* condition, unsigned idLayout);
    void Select(unsigned idLayout, bool drucken);

    /// A copy of the record does not take part in the walk of the record it was copied from.
    struct Walk {
        Walk() = default;
        Walk(const Walk&) {}
        Walk& operator=(const Walk&) {
            rows.FreeResult();
            return *this;
        }
        CResult rows;
    } Cursor;
};
