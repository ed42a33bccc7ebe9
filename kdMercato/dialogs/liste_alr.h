#pragma once

#include "kdMercato/dialogs/my_list.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/kreditor.h"

/// The documents of one kind for one address, newest first.
class CListeALR : public CMyList {
public:
    CBestellung Bestellung;
    CKreditor Kreditor;
    CAuftrag Auftrag;
    CLieferschein Lieferschein;
    CRechnung Rechnung;
    CGutschrift Gutschrift;

    CListeALR() : CMyList(Features::TitlesOnly) {}

    void Init(int art) { SetType(art); }
    /// Binds the record and builds the columns of an `alr::Type` up to `alr::Gutschrift`; other kinds have none.
    void SetType(int art);
    /// Returns the number of documents.
    unsigned LoadData(unsigned idAdr);
    using CMyList::LoadData;

protected:
    /// An order takes its positions with it. A document that pieces are booked onto is not deleted (`CALR::Delete`,
    /// which the list calls next); the list then takes back what this deleted.
    bool WhenDeleteObject(unsigned id) override;

private:
    CALR* Beleg();
    std::string Abfrage(unsigned idAdr);

    int art_ = -1;
};
