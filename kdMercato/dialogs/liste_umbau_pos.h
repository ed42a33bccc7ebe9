#pragma once

#include "kdFundus/ui/liste.h"
#include "kdMercato/records/ware.h"

enum LU_TYPE {
    LU_VERBRAUCHT = 0,  ///< The items that a conversion has consumed.
    LU_ERHALTEN = 1,    ///< The items received under the document.
};

/// The stock items booked to one supplier's document or conversion.
class CListeUmbauPos : public CListe {
public:
    unsigned m_nID = 0;  ///< The document.
    CWare Ware;
    LU_TYPE m_nTyp = LU_VERBRAUCHT;

    void Init(unsigned id, LU_TYPE typ);
    void LoadData();
};
