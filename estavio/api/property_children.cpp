// The C interface: the loans, buyers, incomes, costs, rents and table columns of a property.
#include <functional>

#include "estavio/api/estavio.h"
#include "estavio/api/handles.h"
#include "estavio/api/named_values.h"
#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"

using namespace api;

namespace {

// The terms that a loan's plan depends on go through its setters.
template <void (CDarlehen::*set)(CMoney)>
bool AmountTerm(CDarlehen& darlehen, const double& value) {
    (darlehen.*set)(Amount(value));
    // The setter reports nothing, so true stands for a value that was taken.
    return true;
}
// The setter is a template argument and not a parameter, so each instance is an ordinary function
// of the same signature that fits into the constexpr table.
template <void (CDarlehen::*set)(int)>
bool IntegerTerm(CDarlehen& darlehen, const double& value) {
    (darlehen.*set)(Integer(value));
    return true;
}
/// A month or a year of the loan's own, where 0 means none; others outside a date's range are refused.
template <void (CDarlehen::*set)(int), bool (*check)(int&, double)>
bool DateTerm(CDarlehen& darlehen, const double& value) {
    int checked = 0;
    // The value is checked in a local variable first. A refused one, such as month 13, never
    // reaches the setter and the loan keeps what it had.
    if (!check(checked, value)) return false;
    (darlehen.*set)(checked);
    return true;
}
// For months and years without a setter: the check stores straight into the member, so no local
// copy is needed.
template <auto member, bool (*check)(int&, double)>
bool DateMember(CDarlehen& darlehen, const double& value) {
    return check(darlehen.*member, value);
}

// The names are what callers of SetLoanData send, so renaming one breaks those callers even though
// the code still compiles. Entries with Member or DateMember write to the field directly; a term
// that the loan's plan depends on needs an entry with its setter.
constexpr NamedNumber<CDarlehen> loanNumbers[] = {
    {"Tilgungsart", IntegerTerm<&CDarlehen::SetTilgungsart>},
    {"Brutto", AmountTerm<&CDarlehen::SetBrutto>},
    {"NominalProzent", AmountTerm<&CDarlehen::SetNominalProzent>},
    {"ZinsNfProzent", AmountTerm<&CDarlehen::SetZinsNfProzent>},
    {"BearbeitungProzent", AmountTerm<&CDarlehen::SetBearbeitungProzent>},
    {"Festschreibung", IntegerTerm<&CDarlehen::SetFestschreibung>},
    {"DisagioProzent", AmountTerm<&CDarlehen::SetDisagioProzent>},
    {"TilgungProzent", AmountTerm<&CDarlehen::SetTilgungProzent>},
    {"Tilgungsbetrag", AmountTerm<&CDarlehen::SetTilgungsbetrag>},
    {"Tilgungsverrechnung", IntegerTerm<&CDarlehen::SetTilgungsverrechnung>},
    {"EffektivProzent", Member<&CDarlehen::EffektivProzent>},
    {"Beitrag", Member<&CDarlehen::Beitrag>},
    {"BeitragIndex", Member<&CDarlehen::BeitragIndex>},
    {"BeitragNeuAbMonat", DateMember<&CDarlehen::BeitragNeuAbMonat, StoreMonthOrNone>},
    {"BeitragNeuAbJahr", DateMember<&CDarlehen::BeitragNeuAbJahr, StoreYearOrNone>},
    {"BeitragNeu", Member<&CDarlehen::BeitragNeu>},
    {"BeitragNeuIndex", Member<&CDarlehen::BeitragNeuIndex>},
    {"Ablaufleistung", AmountTerm<&CDarlehen::SetAblaufleistung>},
    {"AblaufMonat", DateTerm<&CDarlehen::SetAblaufMonat, StoreMonthOrNone>},
    {"AblaufJahr", DateTerm<&CDarlehen::SetAblaufJahr, StoreYearOrNone>},
};

// Numbers and texts have separate tables because their setters take different value types. LVText
// is therefore found through SetLoanSData and not through SetLoanData.
constexpr NamedText<CDarlehen> loanTexts[] = {
    {"LVText", Member<&CDarlehen::LVText>},
};

// An entry with two members walks from the buyer into a nested object, such as the tax data, and
// sets the field there. The date of birth arrives in three calls, one for each part.
constexpr NamedNumber<CErwerber> buyerNumbers[] = {
    {"Anteil", Member<&CErwerber::Anteil>},
    {"Steuerprogression", Member<&CErwerber::Steuerdaten, &CSteuerdaten::Steuerprogression>},
    {"EigenheimzulageFaehig", Member<&CErwerber::Steuerdaten, &CSteuerdaten::EigenheimzulageFaehig>},
    {"Kinder", Member<&CErwerber::Steuerdaten, &CSteuerdaten::Kinder>},
    {"Familienstand", Member<&CErwerber::Steuerdaten, &CSteuerdaten::Familienstand>},
    {"GeburtsTag", PartOf<DatePart::Tag, &CErwerber::Person, &CPerson::Geburtsdatum>},
    {"GeburtsMonat", PartOf<DatePart::Monat, &CErwerber::Person, &CPerson::Geburtsdatum>},
    {"GeburtsJahr", PartOf<DatePart::Jahr, &CErwerber::Person, &CPerson::Geburtsdatum>},
};

constexpr NamedText<CErwerber> buyerTexts[] = {
    {"Anrede", Member<&CErwerber::Person, &CPerson::Anrede>},
    {"Titel", Member<&CErwerber::Person, &CPerson::Titel>},
    {"Vorname", Member<&CErwerber::Person, &CPerson::Vorname>},
    {"Name", Member<&CErwerber::Person, &CPerson::Name>},
    {"Strasse", Member<&CErwerber::Adresse, &CAdresse::Strasse>},
    {"Plz", Member<&CErwerber::Adresse, &CAdresse::Plz>},
    {"Ort", Member<&CErwerber::Adresse, &CAdresse::Ort>},
};

// The result of DeleteIncome when the customer handle leads to no buyer. Callers can tell it from
// the ordinary result of a refused deletion.
constexpr int deleteIncomeWithoutBuyer = 1024;

/// Adds a child with `add(parent)` and gives its handle.
template <class Parent, class Add>
int AddChild(int parentHandle, Add add) {
    // The new handle is registered as a part of the parent's. DeleteChild later relies on that
    // link to tell whether the child belongs to the parent it was given.
    return handles::With<Parent>(parentHandle,
                                 [&](Parent& parent) { return handles::OfPart(parentHandle, add(parent)); });
}

/// Ends the handle of a child and deletes it with `remove(parent, child)`.
template <class Parent, class Child, class Remove>
int DeleteChild(int parentHandle, int childHandle, Remove remove) {
    return handles::With<Parent>(parentHandle, [&](Parent& parent) {
        Child* child = handles::Find<Child>(childHandle);
        // A child has to exist, have the right type and hang on this very parent. The handle of a
        // loan of one property, passed with the handle of another, is refused and nothing changes.
        if (!child || !handles::IsPartOf(parentHandle, childHandle)) return false;
        // The handle ends before the child is deleted, so no handle is left pointing at a
        // destroyed object. The pointer was fetched beforehand because the handle can no longer be
        // looked up afterwards.
        handles::End(childHandle);
        // std::invoke takes member functions such as delDarlehen as well as the lambda of
        // DeleteIncome, both called with the parent and the child.
        std::invoke(remove, parent, child);
        return true;
    });
}

}  // namespace

int AddLoan(int Property) {
    return AddChild<CImmobilie>(Property, [](CImmobilie& immobilie) {
        CDarlehen* darlehen = immobilie.addDarlehen();
        // The default is set before the caller has the handle, so whatever is sent through
        // SetLoanData comes later and wins.
        darlehen->SetStandardZinsNf();
        return darlehen;
    });
}

int DeleteLoan(int Property, int Loan) {
    return DeleteChild<CImmobilie, CDarlehen>(Property, Loan, &CImmobilie::delDarlehen);
}

int SetLoanData(int Loan, const char* Name, double Value) {
    return handles::With<CDarlehen>(Loan,
                                    [&](CDarlehen& loan) { return SetByName(loanNumbers, loan, Text(Name), Value); });
}

int SetLoanSData(int Loan, const char* Name, const char* Value) {
    return handles::With<CDarlehen>(
        Loan, [&](CDarlehen& loan) { return SetByName(loanTexts, loan, Text(Name), Text(Value)); });
}

int AddCustomer(int Property) {
    return AddChild<CImmobilie>(Property, [](CImmobilie& immobilie) { return immobilie.addErwerber(0); });
}

int DeleteCustomer(int Property, int Customer) {
    return DeleteChild<CImmobilie, CErwerber>(Property, Customer, &CImmobilie::delErwerber);
}

int SetCustomerData(int Customer, const char* Name, double Value) {
    // Only buyerNumbers is searched. Names and address fields are texts and go through
    // SetCustomerSData.
    return handles::With<CErwerber>(
        Customer, [&](CErwerber& buyer) { return SetByName(buyerNumbers, buyer, Text(Name), Value); });
}

int SetCustomerSData(int Customer, const char* Name, const char* Value) {
    return handles::With<CErwerber>(
        Customer, [&](CErwerber& buyer) { return SetByName(buyerTexts, buyer, Text(Name), Text(Value)); });
}

int AddIncome(int Customer, int Jahr, double Einkommen, int Kirchensteuersatz, int SteuerTabelle, double IndexProzent) {
    // Incomes hang on the buyer and not on the property, so the customer handle is the parent here
    // and has to be passed again to DeleteIncome.
    return AddChild<CErwerber>(Customer, [&](CErwerber& buyer) {
        CEinkommen row;
        row.Jahr = Jahr;
        row.Einkommen = Amount(Einkommen);
        row.Kichensteuersatz = Kirchensteuersatz;
        row.SteuerTabelle = SteuerTabelle;
        row.IndexProzent = Amount(IndexProzent);
        // The local row ends with the lambda, so the handle is made from what AddEinkommen returns
        // and must not refer to `row`.
        return buyer.Steuerdaten.AddEinkommen(row);
    });
}

int DeleteIncome(int Customer, int Income) {
    // Asked first, because DeleteChild would report a missing buyer just like a missing income. An
    // unknown income, or one of another buyer, still goes through DeleteChild and gets its result.
    if (!handles::Find<CErwerber>(Customer)) return deleteIncomeWithoutBuyer;
    // The incomes are kept in the buyer's tax data, so no member function of the buyer itself
    // could be passed; the lambda bridges that step.
    return DeleteChild<CErwerber, CEinkommen>(
        Customer, Income, [](CErwerber& buyer, const CEinkommen* row) { buyer.Steuerdaten.DeleteEinkommen(row); });
}

int AddCost(int Property, int Jahr, const char* Bezeichnung, double Betrag) {
    return AddChild<CImmobilie>(Property, [&](CImmobilie& immobilie) {
        return immobilie.addWerbkost(Jahr, Text(Bezeichnung), Amount(Betrag));
    });
}

int DeleteCost(int Property, int Cost) {
    return DeleteChild<CImmobilie, CWerbungskosten>(Property, Cost, &CImmobilie::delWerbkost);
}

int AddRentYear(int Property, int Jahr, double Objekt, double ProGarage, double ProStellplatz, double IndexProzent,
                double ObjektSelbst, double ProGarageSelbst, double ProStellplatzSelbst, double IndexProzentSelbst,
                int MietgarantieJahre) {
    // A rent year goes through With and not AddChild, so the caller gets no handle for it and
    // cannot address it later as a loan or a cost.
    return handles::With<CImmobilie>(Property, [&](CImmobilie& immobilie) {
        CMietJahr row;
        row.Jahr = Jahr;
        row.Objekt = Amount(Objekt);
        row.ProGarage = Amount(ProGarage);
        row.ProStellplatz = Amount(ProStellplatz);
        row.IndexProzent = Amount(IndexProzent);
        // The second set of figures is for the part used by the owner. It has its own yearly
        // index, so the two sets can develop apart.
        row.Objekt_Selbstgenutzt = Amount(ObjektSelbst);
        row.ProGarage_Selbstgenutzt = Amount(ProGarageSelbst);
        row.ProStellplatz_Selbstgenutzt = Amount(ProStellplatzSelbst);
        row.IndexProzent_Selbstgenutzt = Amount(IndexProzentSelbst);
        row.MietgarantieJahre = MietgarantieJahre;
        immobilie.Mieten.AddMietJahr(row);
    });
}

int AddTableColumn(int Property, const char* Name) {
    // Columns get no handles either. To change one, a caller clears them with
    // DeleteAllTableColumns and adds the wanted ones again.
    return handles::With<CImmobilie>(Property, [&](CImmobilie& immobilie) { immobilie.addCSpalte(Text(Name)); });
}

int DeleteAllTableColumns(int Property) {
    return handles::With<CImmobilie>(Property, [](CImmobilie& immobilie) { immobilie.delCSpalte(); });
}
