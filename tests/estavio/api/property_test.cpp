/*
 * Sets properties, loans, buyers and incomes by handle and name through the C interface, then
 * looks at the objects behind the handles to see what arrived. A setter returns 0 for a bad handle
 * or a refused value, but 1 for a name it does not know. Parts of a date are checked one by one
 * and made whole only when a page is printed. Handles belong to one kind and one parent, and they
 * end with that parent.
 */
#include <gmock/gmock.h>

#include <limits>

#include "estavio/api/estavio.h"
#include "estavio/api/handles.h"
#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"
#include "shared/global.h"
#include "tests/estavio/api/portal_test.h"
#include "tests/support/database_test.h"

using api::handles::Find;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Needs no database. The destructor deletes the property and with it its children, also when a
// test stops early.
class Property : public testing::Test {
protected:
    ~Property() override { DeleteProperty(handle); }

    // Must stay before immobilie, which is looked up through this handle: members are initialised
    // in the order of their declaration.
    const int handle = CreateProperty();
    // Refers to the object behind the handle and is valid only until the property is deleted.
    CImmobilie& immobilie = *Find<CImmobilie>(handle);
};

TEST_F(Property, ANumberIsConvertedForItsTarget) {
    // Whole-number targets drop the fraction toward zero, so 1999.9 becomes 1999 and -2.9 becomes
    // -2. The amount WDZuschuss is cut to 999 as well, while KpGrund keeps its decimals. Some
    // names differ from the member they set, such as NKErhaltungsaufwand.
    const std::pair<const char*, double> values[] = {
        {"KpGrund", 12345.678}, {"Baujahr", 1999.9},          {"IndexKostenAbJahr", -2.9}, {"IDXPic", 7},
        {"WDZuschuss", 999.99}, {"NKErhaltungsaufwand", 8.5}, {"Fertigstellungtag", 15},   {"RAPLiqZinssatz", 4.5},
    };
    for (const auto& [name, value] : values) EXPECT_EQ(SetPropertyData(handle, name, value), 1) << name;

    EXPECT_EQ(immobilie.KpGrund.Value(), 12345.678);
    EXPECT_EQ(immobilie.Baujahr, 1999);
    EXPECT_EQ(immobilie.IndexKostenAbJahr, -2);
    EXPECT_EQ(immobilie.IDXPic, 7u);
    EXPECT_EQ(immobilie.WDZuschuss.Value(), 999);
    EXPECT_EQ(immobilie.Erhaltungsaufwand.Value(), 8.5);
    // Only the day was set; month and year are those a new property starts with.
    EXPECT_EQ(immobilie.Fertigstellung.Text(), "15.05.2002");
    EXPECT_EQ(immobilie.RAPInvestmentfonds.Fondszinssatz.Value(), 4.5);
}

TEST_F(Property, TextsAreKeptWholeAndDatesAreParsed) {
    const std::string longName(300, 'ä');
    SetPropertySData(handle, "Bezeichnung", longName.c_str());
    SetPropertySData(handle, "GrafikRestschuldText", "Text");
    SetPropertySData(handle, "Notar", "1.3.2024");
    SetPropertySData(handle, "Fertigstellung", "");

    EXPECT_EQ(immobilie.Bezeichnung, longName);
    EXPECT_EQ(immobilie.GrafikRestschuldText, "Text");
    EXPECT_EQ(immobilie.Notar.Text(), "01.03.2024");
    EXPECT_TRUE(immobilie.Fertigstellung.IsEmpty());
}

TEST_F(Property, ADateThatIsNoDayIsRefusedAndTheOldOneKept) {
    SetPropertySData(handle, "Kauf", "01.03.2024");
    // Refused are two-digit years, days missing from the calendar, a year before the range, and
    // blanks, signs or letters around or inside the date.
    for (const char* datum : {"1.3.24", "32.13.2024", "29.02.2023", "31.04.2024", "01.03.1699", "Montag", "01.03.2024x",
                              " 01.03.2024", "01.03.2024 ", "1..2024", "01.03.+2024"})
        EXPECT_EQ(SetPropertySData(handle, "Kauf", datum), 0) << datum;
    EXPECT_EQ(immobilie.Kauf.Text(), "01.03.2024");

    EXPECT_EQ(SetPropertySData(handle, "Kauf", "29.2.2024"), 1);
    EXPECT_EQ(immobilie.Kauf.Text(), "29.02.2024");
    EXPECT_EQ(SetPropertySData(handle, "BzFaelligkeit7", "31.12.2900"), 1);
    // Every calculation hangs on the purchase: it is moved, never cleared. The contract's day may be cleared.
    EXPECT_EQ(SetPropertySData(handle, "Kauf", ""), 0);
    EXPECT_EQ(immobilie.Kauf.Text(), "29.02.2024");
    EXPECT_EQ(SetPropertySData(handle, "Notar", "01.02.2024"), 1);
    EXPECT_EQ(SetPropertySData(handle, "Notar", ""), 1);
    EXPECT_TRUE(immobilie.Notar.IsEmpty());
}

TEST_F(Property, APartThatMakesNoDateIsRefusedAndTheOldValueKept) {
    for (const char* date : {"Kauf", "Fertigstellung", "Bezug", "Notar"}) SetPropertySData(handle, date, "01.03.2024");
    // Each part is checked against its own range, not against the rest of the date.
    const std::pair<const char*, double> parts[] = {
        {"KaufJahr", 24},   {"KaufJahr", 2'147'483'647}, {"KaufJahr", 1699},
        {"KaufMonat", 0},   {"KaufMonat", 13},           {"KaufTag", 0},
        {"KaufTag", 32},    {"FertigstellungJahr", 24},  {"Fertigstellungtag", -1},
        {"BezugMonat", 13}, {"NotarJahr", 10'000},       {"NotarTag", 32.5},
    };
    for (const auto& [name, value] : parts) EXPECT_EQ(SetPropertyData(handle, name, value), 0) << name << " " << value;
    for (const CDatum* date : {&immobilie.Kauf, &immobilie.Fertigstellung, &immobilie.Bezug, &immobilie.Notar})
        EXPECT_EQ(date->Text(), "01.03.2024");

    const int buyer = AddCustomer(handle);
    for (const auto& [name, value] : {std::pair{"GeburtsTag", 32}, {"GeburtsMonat", 0}, {"GeburtsJahr", 82}})
        EXPECT_EQ(SetCustomerData(buyer, name, value), 0) << name;
    // Year, month and day are accepted singly, although the birth date is incomplete until the
    // last one.
    for (const auto& [name, value] : {std::pair{"GeburtsJahr", 1982}, {"GeburtsMonat", 4}, {"GeburtsTag", 12}})
        EXPECT_EQ(SetCustomerData(buyer, name, value), 1) << name;
    EXPECT_EQ(immobilie.Erwerber[0]->Person.Geburtsdatum.Text(), "12.04.1982");

    // A loan's own months and years may be 0, for none.
    const int loan = AddLoan(handle);
    for (const auto& [name, value] :
         {std::pair{"AblaufMonat", 13}, {"AblaufJahr", 24}, {"BeitragNeuAbMonat", -1}, {"BeitragNeuAbJahr", 99'999}})
        EXPECT_EQ(SetLoanData(loan, name, value), 0) << name;
    for (const auto& [name, value] :
         {std::pair{"AblaufMonat", 6}, {"AblaufJahr", 2040}, {"BeitragNeuAbMonat", 0}, {"BeitragNeuAbJahr", 2030}})
        EXPECT_EQ(SetLoanData(loan, name, value), 1) << name;
    const CDarlehen& darlehen = *immobilie.Darlehen[0];
    EXPECT_EQ(darlehen.GetAblaufMonat(), 6);
    EXPECT_EQ(darlehen.GetAblaufJahr(), 2040);
    EXPECT_EQ(darlehen.BeitragNeuAbJahr, 2030);
}

// The parts may come in any order, so a date is whole only when a page is printed.
TEST_F(Property, DatePartsInEitherOrderAreSettledWhenAPageIsPrinted) {
    SetPropertySData(handle, "Kauf", "01.02.2024");
    SetPropertyData(handle, "KaufTag", 31);  // on its way to 31.03.2024
    SetPropertyData(handle, "KaufMonat", 3);
    // The 31st was kept while the month was still February. Cut to the 29th at once, the date
    // would have ended as 29.03.2024.
    EXPECT_EQ(immobilie.Kauf.Text(), "31.03.2024");

    SetPropertyData(handle, "KaufMonat", 2);  // and left so: the last day of February 2024
    SetPropertyData(handle, "NotarTag", 5);   // an empty date that never becomes whole
    // Printing settles the dates in the property itself, not just on the page, as the checks after
    // it show.
    const std::string page = Printed(Berechnungsgrundlagen, handle);
    EXPECT_THAT(page, AllOf(HasSubstr("29.02.2024"), Not(HasSubstr("31.02.")), Not(HasSubstr(".00."))));
    EXPECT_EQ(immobilie.Kauf.Text(), "29.02.2024");
    EXPECT_TRUE(immobilie.Notar.IsEmpty());
    // The settled day is the one kept.
    SetPropertyData(handle, "KaufMonat", 3);
    // The 31 entered first is forgotten, so going on to March gives the 29th.
    EXPECT_EQ(immobilie.Kauf.Text(), "29.03.2024");
}

TEST_F(Property, OnlyListedNamesOfTheRightKindAreSet) {
    // The names differ in case, by a blank, or are members that the interface does not list; the
    // last is a null pointer. The result 1 tells only that the handle was good, not that something
    // was set.
    for (const char* name : {"kpgrund", "KpGrund ", "Erhaltungsaufwand", "FertigstellungTag", "ID", "Ort", "", {}})
        EXPECT_EQ(SetPropertyData(handle, name, 9), 1);
    // A listed name, but of a number: set as a text it is passed over.
    EXPECT_EQ(SetPropertySData(handle, "KpGrund", "9"), 1);

    EXPECT_EQ(immobilie.KpGrund + immobilie.Erhaltungsaufwand, 0);
    EXPECT_EQ(immobilie.Fertigstellung.Tag, 1);
    EXPECT_EQ(immobilie.ID, 0u);
    EXPECT_EQ(immobilie.Ort, "");
}

TEST_F(Property, WildArgumentsAreHarmless) {
    using Limits = std::numeric_limits<double>;
    SetPropertySData(handle, "Kauf", "01.03.2024");
    for (const double value : {Limits::quiet_NaN(), Limits::infinity()}) {
        // The percentage stays at 0, whereas the year, a part of a date, is refused with 0 as the
        // result.
        SetPropertyData(handle, "NotarProzent", value);
        EXPECT_EQ(SetPropertyData(handle, "KaufJahr", value), 0);
        EXPECT_EQ(immobilie.NotarProzent.Value(), 0);
        EXPECT_EQ(immobilie.Kauf.Text(), "01.03.2024");
    }
    // A number too large for an int ends at its greatest value instead of overflowing.
    SetPropertyData(handle, "Baujahr", 1e300);
    EXPECT_EQ(immobilie.Baujahr, std::numeric_limits<int>::max());
    SetPropertySData(handle, "Maklerbezeichnung", nullptr);
    EXPECT_EQ(immobilie.Maklerbezeichnung, "");
}

TEST_F(Property, AChangedLoanTermChangesThePlan) {
    for (const char* date : {"Kauf", "Fertigstellung", "Bezug"}) SetPropertySData(handle, date, "01.01.2024");
    const int loan = AddLoan(handle);
    SetLoanData(loan, "Tilgungsart", TILGUNGSART_ENDFAELLIG);
    SetLoanData(loan, "Brutto", 100'000);
    SetLoanData(loan, "NominalProzent", 3);
    EXPECT_NEAR(immobilie.sumZinsen(2025).Value(), 3'000, 0.005);
    // The plan has been calculated by now, so the new rate must make it be calculated again: 4.5 %
    // of 100,000 is 4,500.
    SetLoanData(loan, "NominalProzent", 4.5);
    EXPECT_NEAR(immobilie.sumZinsen(2025).Value(), 4'500, 0.005);

    SetLoanSData(loan, "LVText", "Police");
    EXPECT_EQ(SetLoanSData(loan, "Kreditinstitut", "Bank"), 1);
    EXPECT_EQ(immobilie.Darlehen[0]->LVText, "Police");
    EXPECT_EQ(immobilie.Darlehen[0]->Kreditinstitut, "");
}

using LoanOfTheInterface = DatabaseTest;

TEST_F(LoanOfTheInterface, TakesTheSystemsFollowUpRateUntilOneIsSet) {
    const int handle = CreateProperty();
    for (const char* date : {"Kauf", "Fertigstellung", "Bezug"}) SetPropertySData(handle, date, "01.01.2024");
    // Interest only, fixed for ten years: 2034 runs wholly at the rate after them.
    const auto interestOf2034 = [&] {
        const int loan = AddLoan(handle);
        SetLoanData(loan, "Tilgungsart", TILGUNGSART_ENDFAELLIG);
        SetLoanData(loan, "Brutto", 100'000);
        SetLoanData(loan, "NominalProzent", 3);
        const double zinsen = Find<CDarlehen>(loan)->Zinsen(2034).Value();
        DeleteLoan(handle, loan);
        return zinsen;
    };

    // Without a setting the follow-up rate is 4.5 %, not the loan's own 3 %; with the setting
    // below it is 5.25 %.
    EXPECT_NEAR(interestOf2034(), 4'500, 0.005);
    CGlobal().Set("ESTAVIO Default Zins nach Festschreibung", 5.25);
    EXPECT_NEAR(interestOf2034(), 5'250, 0.005);

    const int loan = AddLoan(handle);
    // A rate of 0 that was set counts as a rate and is not replaced by the system's.
    SetLoanData(loan, "ZinsNfProzent", 0);
    EXPECT_EQ(Find<CDarlehen>(loan)->GetZinsNfProzent(), 0);
    DeleteProperty(handle);
}

TEST_F(Property, AnIncomeKeepsItsHandleWhileOthersComeAndGo) {
    const int buyer = AddCustomer(handle);
    const int later = AddIncome(buyer, 2010, 1, 0, 0, 0);
    const int earlier = AddIncome(buyer, 2005, 2, 0, 0, 0);
    // A second income for the same year overwrites the first and keeps its handle.
    EXPECT_EQ(AddIncome(buyer, 2010, 60'000, 9, 1, 2.5), later);
    EXPECT_EQ(DeleteIncome(buyer, earlier), 1);

    const auto& rows = immobilie.Erwerber[0]->Steuerdaten.Einkommensjahre;
    ASSERT_EQ(rows.size(), 1u);
    const CEinkommen& row = rows.front();
    // The handle must still lead to the row after an earlier year was added and removed beside it.
    EXPECT_EQ(Find<CEinkommen>(later), &row);
    EXPECT_EQ(row.Einkommen.Value(), 60'000);
    EXPECT_EQ(row.Kichensteuersatz, 9);
    EXPECT_EQ(row.SteuerTabelle, CEinkommen::Splitting);
    EXPECT_EQ(row.IndexProzent.Value(), 2.5);

    // The results differ: 1024 when the buyer's handle is 0, but 0 when the buyer is good and the
    // income is not one of his.
    EXPECT_EQ(DeleteIncome(0, later), 1024);
    EXPECT_EQ(DeleteIncome(buyer, 0), 0);
    EXPECT_EQ(DeleteIncome(AddCustomer(handle), later), 0);
}

TEST_F(Property, RentYearsMayComeInAnyOrder) {
    // The year doubles as the rent, so that the value read back tells which row was found: 2028
    // takes the one of 2027, the latest that has begun.
    for (const int jahr : {2030, 2024, 2027}) AddRentYear(handle, jahr, jahr, 2, 3, 4, 5, 6, 7, 8, 9);
    const CMietJahr& row = immobilie.GetMietJahr(2028);
    EXPECT_THAT((std::vector<CMoney>{row.Objekt, row.ProGarage, row.ProStellplatz, row.IndexProzent,
                                     row.Objekt_Selbstgenutzt, row.ProGarage_Selbstgenutzt,
                                     row.ProStellplatz_Selbstgenutzt, row.IndexProzent_Selbstgenutzt}),
                ElementsAre(2027, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(row.MietgarantieJahre, 9);
}

TEST_F(Property, TheHundredAndFirstChildIsRefused) {
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(AddCustomer(handle) && AddCost(handle, 2024, nullptr, 10) && AddTableColumn(handle, "AfA"));
    EXPECT_EQ(AddCustomer(handle), 0);
    EXPECT_EQ(AddCost(handle, 2024, "", 10), 0);
    // The hundred costs of 10 make 1,000, so the refused one was not added. Costs with a null name
    // count like others.
    EXPECT_EQ(immobilie.sumWerbkost(2024).Value(), 1'000);
    // Unlike the two calls above, this one still returns 1 for the hundred and first.
    EXPECT_EQ(AddTableColumn(handle, "AfA"), 1);

    DeleteAllTableColumns(handle);
    EXPECT_EQ(immobilie.Spalten.Count(), 0);
}

TEST_F(Property, AHandleOfAnotherKindOrParentCountsAsZero) {
    const int loan = AddLoan(handle);
    const int buyer = AddCustomer(handle);
    const int cost = AddCost(handle, 2024, "", 1);
    // The list holds no handle, a negative one, a live one of another kind and a number not handed
    // out.
    for (const int wrong : {0, -1, loan, cost + 1000}) {
        EXPECT_EQ(SetPropertyData(wrong, "KpGrund", 1), 0);
        EXPECT_EQ(SetCustomerData(wrong, "Anteil", 1), 0);
        EXPECT_EQ(DeleteCustomer(handle, wrong), 0);
        EXPECT_EQ(DeleteProperty(wrong), 0);
    }

    const int other = CreateProperty();
    // The handles are good but belong to the first property, so deleting them through the other
    // one does nothing. Each call returns 1 on success, hence 0 here and 3 below.
    EXPECT_EQ(DeleteLoan(other, loan) + DeleteCustomer(other, buyer) + DeleteCost(other, cost), 0);
    DeleteProperty(other);
    EXPECT_EQ(DeleteLoan(handle, loan) + DeleteCustomer(handle, buyer) + DeleteCost(handle, cost), 3);
    EXPECT_EQ(immobilie.countDarlehen() + immobilie.GetErwerberAnzahl() + immobilie.Werbkosten.Count(), 0);
}

TEST_F(Property, HandlesEndWithTheirParentAndAreNotUsedAgain) {
    const int deletedLoan = AddLoan(handle);
    DeleteLoan(handle, deletedLoan);
    const int loan = AddLoan(handle);
    // The deleted loan's handle must not reach the loan that was added after it.
    EXPECT_EQ(SetLoanData(deletedLoan, "Brutto", 1), 0);

    const int buyer = AddCustomer(handle);
    const int income = AddIncome(buyer, 2024, 1, 0, 0, 0);
    // From here on immobilie refers to a deleted object, so the rest of the test works with
    // handles alone. The fixture's own deletion later just returns 0.
    EXPECT_EQ(DeleteProperty(handle), 1);
    EXPECT_EQ(DeleteProperty(handle), 0);
    EXPECT_EQ(SetLoanData(loan, "Brutto", 1), 0);
    EXPECT_EQ(SetCustomerSData(buyer, "Name", ""), 0);
    EXPECT_EQ(Find<CEinkommen>(income), nullptr);

    const int next = CreateProperty();
    // Numbers go on rising across the kinds, so a new property cannot be given the handle of a
    // deleted income.
    EXPECT_GT(next, income);
    DeleteProperty(next);
}

}  // namespace
