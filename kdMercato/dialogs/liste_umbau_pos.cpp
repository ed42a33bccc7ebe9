/*
 * Lists the stock items booked to one document; Init fixes the document, the direction and the
 * columns from which LoadData later works.
 */
#include "kdMercato/dialogs/liste_umbau_pos.h"

#include "kdMercato/dialogs/spalten.h"
#include "kdMercato/records/waren_abfragen.h"

void CListeUmbauPos::Init(unsigned id, LU_TYPE typ) {
    using namespace spalte;
    m_nID = id;
    m_nTyp = typ;
    SetTabelle(Ware);
    AddColumns({Referenz, Bezeichnung(200), Betrag(abfrage::EkTitel(id).c_str(), 78, "EkFremd"),
                Betrag("Einstandspreis", 78, "Einkaufspreis"), Preis("Einzelpreis", 78, "Einzelpreis"),
                Betrag("Ev Preis", 78, "EvPreis"), Gehaeusenummer(100, DisplayKind::Number)});
}

void CListeUmbauPos::LoadData() {
    // Any value other than LU_VERBRAUCHT is treated as received.
    LoadQuery(abfrage::WarenAufBeleg(m_nTyp == LU_VERBRAUCHT ? alr::Umbau : alr::Wareneingang, m_nID));
}
