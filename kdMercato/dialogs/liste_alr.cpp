/*
 * Lists the documents of one type for one address, using one of several records it holds. SetType
 * comes first: it chooses and binds the record and sets up the columns; LoadData then queries that
 * record's table. A type without a record gives an empty statement and so an empty list.
 */
#include "kdMercato/dialogs/liste_alr.h"

#include "estavio/tax/mehrwertsteuer.h"
#include "kdMercato/dialogs/spalten.h"

namespace {

// The rate is the one for the document's own date; documents marked as free of the tax show
// nothing.
std::string Mehrwertsteuer(CListe&, const CRow& beleg, int) {
    if (beleg.GetIntField("KeineMwSt")) return {};
    return MwStProzentText(MwStProzent(beleg.GetDatumField("Datum"))) + " %";
}

CLieferschein::Sorte SorteOf(int art) {
    return art == alr::Auswahl      ? CLieferschein::Auswahl
           : art == alr::Kollektion ? CLieferschein::Kollektion
                                    : CLieferschein::Lieferung;
}

}  // namespace

CALR* CListeALR::Beleg() {
    // By `alr::Type`.
    CALR* const belege[] = {&Auftrag,  &Lieferschein, &Rechnung,     &Bestellung,
                            &Kreditor, &Lieferschein, &Lieferschein, &Gutschrift};
    // The delivery note serves types 1, 5 and 6. A type outside 0 to 7 has no record.
    return art_ >= 0 && art_ < std::ssize(belege) ? belege[art_] : nullptr;
}

void CListeALR::SetType(int art) {
    art_ = art;
    // The keys of the old rows would mean other documents in the new table.
    LoadData(CResult());
    DeleteAllColumns();
    CALR* beleg = Beleg();
    if (!beleg) return;

    // The record is bound before the columns are added, as AddColumn looks up their field types in
    // it.
    SetTabelle(*beleg);
    beleg->ALRType = art;
    AddColumns({{"Nummer", 160, art == alr::Wareneingang ? "Rechnungsnummer" : "Nummer"},
                spalte::Datum("Datum", 80, "Datum")});
    if (art == alr::Rechnung || art == alr::Gutschrift) AddColumn("MwSt", 40, Mehrwertsteuer, 0, Align::Centre);
}

unsigned CListeALR::LoadData(unsigned idAdr) {
    LoadQuery(Abfrage(idAdr));
    return GetItemCount();
}

std::string CListeALR::Abfrage(unsigned idAdr) {
    CALR* beleg = Beleg();
    if (!beleg) return {};
    // Three types share the table of delivery notes, so only there must the statement also filter
    // by kind.
    const std::string sorte = beleg == &Lieferschein ? Format(" AND Type=%d", SorteOf(art_)) : "";
    return Format("SELECT * FROM %s WHERE IDAdr=%u%s ORDER BY %s DESC, ID DESC", beleg->GetFullTableName(), idAdr,
                  sorte.c_str(), beleg == &Kreditor ? "Datum" : "Nummer");
}

// The items of an order are deleted before the order itself; if that fails, the order stays.
bool CListeALR::WhenDeleteObject(unsigned id) {
    return art_ != alr::Auftrag || id == 0 || CAuftragsPos().Delete(Format("IDAuftrag=%u", id).c_str());
}
