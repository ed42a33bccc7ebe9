/*
 * Stores and finds the income rows of a person and turns their tax codes into words. The lookups
 * load the row they find into the record itself, so a call replaces the fields it held;
 * AddEinkommen builds on that to carry the latest row into the next year. Save first looks for a
 * row of the same person and year, whereas AddEinkommen inserts directly.
 */
#include "estavio/tax/einkommen.h"

#include <algorithm>

#include "estavio/parties/lookup.h"
#include "shared/datum.h"
#include "shared/numeric.h"

void CEinkommen::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Jahr", Jahr, 4, 0, Indexed);
    columns.Add("Kichensteuersatz", Kichensteuersatz, 1);
    columns.Add("SteuerTabelle", SteuerTabelle, 1);
    columns.Add("Einkommen", Einkommen, 12, 2);
    columns.Add("IndexProzent", IndexProzent, 5, 2);
    columns.Add("IDAdrForeign", IDAdrForeign, 10, 0, Indexed);
}

unsigned CEinkommen::Save() {
    // Taking over the key of the stored row is what makes the save below overwrite it. Without a
    // match the record keeps the key it has.
    if (const CRow stored = SelectWhere("Jahr=%d AND IDAdr=%u", Jahr, IDAdr).FetchRow())
        ID = static_cast<unsigned>(stored.GetLongField("ID"));
    return CTabelle::Save();
}

unsigned CEinkommen::GetFirstEinkommen(unsigned idAdr) {
    return SeekWhere("IDAdr=%u ORDER BY Jahr", idAdr);
}

unsigned CEinkommen::GetLastEinkommen(unsigned idAdr) {
    return SeekWhere("IDAdr=%u ORDER BY Jahr DESC", idAdr);
}

unsigned CEinkommen::GetByIDAdr(unsigned idAdr) {
    // Address 0 is answered without a query, and ID is then reset, so the key of an earlier row
    // does not linger.
    return ID = idAdr ? GetFirstEinkommen(idAdr) : 0;
}

int CEinkommen::GetMaxJahr(unsigned idAdr) {
    return NewQuery("SELECT MAX(Jahr) AS maxJahr FROM %s WHERE IDAdr=%u", GetFullTableName(), idAdr)
        .FetchRow()
        .GetIntField("maxJahr");
}

void CEinkommen::SetNextJahr() {
    // With 2030 as the latest stored year and 2025 as the current one this gives 2031; with 2020
    // as the latest it gives 2025. Adding 1.0 keeps the sum out of int arithmetic.
    Jahr = std::max(CDatum::Heute().Jahr, ToInt(GetMaxJahr(IDAdr) + 1.0));
}

unsigned CEinkommen::AddEinkommen(unsigned idAdr) {
    // The lookup has to come first, because it fills Jahr and the other fields from the latest
    // row. A latest row of 2019 leads to 2020, even if that year is past; SetNextJahr would go on
    // to the current year.
    Jahr = GetLastEinkommen(idAdr) ? ToInt(Jahr + 1.0) : CDatum::Heute().Jahr;
    IDAdr = idAdr;
    return QuickInsert();
}

bool CEinkommen::CheckForNeedless() {
    // Jahr is left out of the comparison, since the rows in question differ in it. The amounts are
    // written with two decimals, as BindColumns declares them.
    const CResult same =
        SelectWhere("IDAdr=%u AND Einkommen=%s AND IndexProzent=%s AND Kichensteuersatz=%d AND SteuerTabelle=%d", IDAdr,
                    FixedText(Einkommen.Value(), 2).c_str(), FixedText(IndexProzent.Value(), 2).c_str(),
                    Kichensteuersatz, SteuerTabelle);
    // A stored, unchanged record is among the rows counted, so it takes at least two others to get
    // true.
    return same.GetNumRows() > 2;
}

void CEinkommen::SetIDAdrByIDForeignAdr(const std::string& foreignKey, unsigned idAdr) {
    parties::LinkByForeignKey(*this, IDAdr, foreignKey, idAdr, "IDAdrForeign");
}

std::string CEinkommen::GetKirchensteuersatzString() const {
    switch (Kichensteuersatz) {
        case 0: return "Keine";
        case 8: return "8 %";
        case 9: return "9 %";
        default: return "unbekannt";
    }
}

const char* CEinkommen::GetKichensteuersatzHTML() const {
    switch (Kichensteuersatz) {
        case 0: return "Keine";
        case 8: return "8 &#x25;";
        case 9: return "9 &#x25;";
        // An unknown rate becomes a non-breaking space, so that the table cell is not left empty.
        default: return "&nbsp;";
    }
}

const char* CEinkommen::GetSteuertabelleHTML() const {
    switch (SteuerTabelle) {
        case Splitting: return "Splittingtabelle";
        case SplittingHalbeKirchensteuer: return "Splitt. (½ Kirchenst.)";
        default: return "Grundtabelle";
    }
}
