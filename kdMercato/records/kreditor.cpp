/*
 * Keeps goods receipts and conversions in one table, where the start of Rechnungsnummer tells them
 * apart. A new currency factor is saved together with the repriced pieces in one transaction.
 */
#include "kdMercato/records/kreditor.h"

#include "kdFundus/transaction.h"
#include "kdMercato/records/load_first.h"

CKreditor::CKreditor() : CALRMit(alr::Wareneingang) {
    Waehrungsfaktor.SetDecimals(6);
}

void CKreditor::BindColumns(CFeldListe& columns) {
    CALR::BindColumns(columns);
    columns.Add("Rechnungsnummer", Rechnungsnummer, 50, 0, Indexed);
    columns.Add("Waehrungsfaktor", Waehrungsfaktor, 12, 8, Indexed);
}

unsigned CKreditor::Add(unsigned idAdr, unsigned idUser) {
    IDAdr = idAdr;
    IDUser = idUser;
    Datum.Today();
    Rechnungsnummer.clear();
    return Insert();
}

bool CKreditor::AddUmbau(const CKreditor& herkunft) {
    Waehrungsfaktor = herkunft.Waehrungsfaktor;
    // The factor is set before Add, which stores it. The number has to wait, because Add clears it
    // and it is made from the new key: key 255 gives "Umbau FF".
    if (!Add(herkunft.IDAdr, herkunft.IDUser)) return false;
    Rechnungsnummer = Format("Umbau %X", ID);
    return Update() != 0;
}

unsigned CKreditor::GetDataByNummer(const char* nummer) {
    const std::string text = nummer;
    const bool isNumber = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    // Only digits go into the condition, which has no quotes around the value. Otherwise the
    // condition "0" matches no row, and LoadFirst blanks the record.
    return LoadFirst(*this, isNumber ? "Nummer=" + text : "0");
}

bool CKreditor::SetWaehrungsfaktor(const char* text) {
    Waehrungsfaktor = text;
    const unsigned bisher = ID;
    const auto store = [&] {
        // Saving comes first because a new document gets the key here by which its pieces are
        // repriced.
        Save();
        Position.SetEinkaufspreis(ID, Waehrungsfaktor);
        return true;
    };
    // A second run inserts the new creditor again.
    return CTransaction::Retried(
        store, [&] { ID = bisher; }, *this, Position, Position.Warengeschichte, COldArtikel());
}

std::string CKreditor::GetWaehrung() const {
    // Address 0 would find a manufacturer that has no address yet.
    return IDAdr ? CHersteller().GetWaehrung(IDAdr) : "";
}
