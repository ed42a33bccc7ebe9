/*
 * Maps two property tables to their columns and copies one article's properties to another. The
 * derived record reuses the base's columns and adds the article's key.
 */
#include "kdMercato/records/artikeleigenschaft.h"

#include "kdFundus/transaction.h"

void CArtikelEigenschaftAuswahl::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("Text", Text, 100, 0, Indexed);
}

unsigned CArtikelEigenschaftAuswahl::GetID(const char* text) {
    return SelectWhere("Text='%s'", Escape(AsStored("Text", text)).c_str()).FetchRow().GetIntField("ID");
}

void CArtikelEigenschaft::BindColumns(CFeldListe& columns) {
    CArtikelEigenschaftAuswahl::BindColumns(columns);
    columns.Add("IDArtikel", IDArtikel);
}

bool CArtikelEigenschaft::CopyFromOtherArtikel(unsigned IDArtikelTarget, unsigned IDArtikelSource) {
    const auto copy = [&] {
        for (const CRow& row : SelectWhere("IDArtikel=%u", IDArtikelSource)) {
            Text = row.GetField("Text");
            IDArtikel = IDArtikelTarget;
            Insert();
        }
        return true;
    };
    // A repeated run needs no reset, since the loop sets Text and IDArtikel anew before each
    // insert.
    return CTransaction::Retried(copy, nullptr, *this);
}
