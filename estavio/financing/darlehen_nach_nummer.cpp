// Single terms of a property's stored loans, addressed by the loan's number.

#include "estavio/financing/darlehen.h"
#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

namespace {

// A loan's number is not stored: it is its position, counted from 1, among the loans of the
// property ordered by ID. Both directions of the lookup share this query so that they agree, and
// removing a loan moves the later ones up by one.
CResult StoredKeys(const CImmobilie& immobilie) {
    CDarlehen darlehen;
    darlehen.SetDatabase(immobilie.GetDatabase());
    return darlehen.NewQuery("SELECT ID FROM %s WHERE IDImmobilie=%u ORDER BY ID", darlehen.GetFullTableName(),
                             immobilie.ID);
}

unsigned KeyOf(const CRow& row) {
    return static_cast<unsigned>(row.GetLongField("ID"));
}

/// A new loan with ID 0 when there is none of this number.
CDarlehen Stored(const CImmobilie& immobilie, int nummer) {
    return CDarlehen::Load(immobilie.GetIDDarlehenByNummer(nummer), immobilie.GetDatabase());
}

// Loads the loan, applies one setter and writes the loan back. A setter may ignore a value outside
// its limits; the result reports only the update.
template <class Value>
bool SetStored(const CImmobilie& immobilie, int nummer, void (CDarlehen::*setter)(Value), const Value& value) {
    CDarlehen darlehen = Stored(immobilie, nummer);
    (darlehen.*setter)(value);
    return darlehen.QuickUpdate();
}

}  // namespace

unsigned CImmobilie::GetIDDarlehenByNummer(int nummer) const {
    // Numbers count from 1 but rows from 0; a number below 1 gives the ID 0 without a query.
    return nummer >= 1 ? KeyOf(StoredKeys(*this).FetchRow(nummer - 1)) : 0;
}

// The reverse of GetIDDarlehenByNummer. 0 means that no loan of this property has the ID.
int CImmobilie::GetDarlehensnummer(unsigned id) const {
    const CResult keys = StoredKeys(*this);
    for (int i = 0; i < keys.GetNumRows(); ++i)
        if (KeyOf(keys.FetchRow(i)) == id) return i + 1;
    return 0;
}

CMoney CImmobilie::GetDarlehensBrutto(int nummer) const {
    return Stored(*this, nummer).GetBrutto();
}

CMoney CImmobilie::GetDarlehensNominal(int nummer) const {
    return Stored(*this, nummer).GetNominalProzent();
}

CMoney CImmobilie::GetDarlehensZinsNF(int nummer) const {
    return Stored(*this, nummer).GetZinsNfProzent();
}

CMoney CImmobilie::GetDarlehensSondertilgung(int nummer, int which) const {
    const CDarlehen darlehen = Stored(*this, nummer);
    // 1 selects the first special repayment and any other value the second, here as in the other
    // methods that take `which`.
    return which == 1 ? darlehen.GetSondertilgung() : darlehen.GetSondertilgung2();
}

int CImmobilie::GetDarlehensSondertilgungMonat(int nummer, int which) const {
    const CDarlehen darlehen = Stored(*this, nummer);
    return which == 1 ? darlehen.GetSTMonat() : darlehen.GetSTMonat2();
}

int CImmobilie::GetDarlehensSondertilgungJahr(int nummer, int which) const {
    const CDarlehen darlehen = Stored(*this, nummer);
    return which == 1 ? darlehen.GetSTJahr() : darlehen.GetSTJahr2();
}

bool CImmobilie::SetNominalzinsByNummer(int nummer, CMoney prozent) {
    return SetStored(*this, nummer, &CDarlehen::SetNominalProzent, prozent);
}

bool CImmobilie::SetZinsNFByNummer(int nummer, CMoney prozent) {
    return SetStored(*this, nummer, &CDarlehen::SetZinsNfProzent, prozent);
}

bool CImmobilie::SetSondertilgungByNummer(int nummer, int which, CMoney betrag) {
    return SetStored(*this, nummer, which == 1 ? &CDarlehen::SetSondertilgung : &CDarlehen::SetSondertilgung2, betrag);
}

bool CImmobilie::SetSondertilgungMonatByNummer(int nummer, int which, const std::string& monat) {
    // The text is parsed before the call, because the setter and the value must agree on one type
    // for the template.
    return SetStored(*this, nummer, which == 1 ? &CDarlehen::SetSTMonat : &CDarlehen::SetSTMonat2, ParseInt(monat));
}

bool CImmobilie::SetSondertilgungJahrByNummer(int nummer, int which, const std::string& jahr) {
    return SetStored(*this, nummer, which == 1 ? &CDarlehen::SetSTJahr : &CDarlehen::SetSTJahr2, ParseInt(jahr));
}

// Changes the gross amount and then carries the change through to the property's main loan, so it
// needs more steps than the other setters here.
bool CImmobilie::SetBruttodarlehenByNummer(int nummer, CMoney betrag) {
    CDarlehen darlehen = Stored(*this, nummer);
    // Without such a loan the method stops before anything in the property is touched.
    if (darlehen.ID == 0) return false;
    // Compares the amounts as text, so a difference that the text does not show counts as no
    // change and reports success without writing.
    if (betrag.Text() == darlehen.GetBrutto().Text()) return true;

    // These four calls prepare the property with the old loan, and the equity is taken from that
    // state. It must be read before the new amount is set, since SetHauptdarlehen below is given
    // the equity from before the change.
    ClearDateFields();
    SetWerbungskosten();
    SetMieteinnahmen();
    SetDarlehen();
    const CMoney eigenkapital = Eigenkapital();

    // With its dates the loan fills in the months that its row leaves open.
    GibTermine(darlehen);
    darlehen.SetBrutto(betrag);
    if (!darlehen.QuickUpdate()) return false;
    // Runs again after the update, so that SetHauptdarlehen does not start from the loans as they
    // were prepared with the old amount.
    SetDarlehen();
    return SetHauptdarlehen(eigenkapital, 0, 0);
}
