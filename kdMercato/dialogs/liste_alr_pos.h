#pragma once

#include "kdMercato/dialogs/my_list.h"
#include "kdMercato/records/auftragspos.h"
#include "kdMercato/records/ware.h"

/// The contents of one document: the positions of an order, or the stock items booked to any other kind.
class CListeALRPos : public CMyList {
public:
    CAuftragsPos AuftragsPos;
    CWare Ware;
    /// For a purchase order: a row for each piece instead of one for each article.
    bool Einzelstuecke = false;

    CListeALRPos() : CMyList(Features::TitlesOnly) {}

    void Init(int art) { SetType(art); }
    /// Empties the list, binds the record and builds the columns of an `alr::Type` up to `alr::Gutschrift`.
    void SetType(int art);
    /// Document 0 empties the list.
    void LoadData(unsigned idBeleg);
    using CMyList::LoadData;

private:
    void AddSpalten();
    std::string Abfrage(unsigned idBeleg);
    std::string Rueckgabe(int art);

    int art_ = -1;
};
