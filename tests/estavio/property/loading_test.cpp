/*
 * Checks what loading a property brings into memory: its child rows, the loans with their steps,
 * the buyers with address and tax data, and the settings of user and owner. Most tests store the
 * example property, change rows or settings by SQL or objects, load it and look at the result; the
 * loading itself is done by SetImmobilienDaten. Since it can run again on the same object, a
 * second call must replace the lists and not append to them. Several expected dates depend on the
 * current day being 15.06.2024, and some tests count the recorded SQL statements to limit the
 * number of queries.
 */
#include <set>

#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "estavio/tax/werbungskosten.h"
#include "shared/global.h"
#include "tests/estavio/financing/beispiel.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"

using namespace testing;

namespace {

using Loading = DatabaseTest;

TEST_F(Loading, BringsAllChildrenAndDoublesNoneTheSecondTime) {
    const auto immo = ExampleProperty();
    Sql("UPDATE immoerwerbertext SET EkZusatztext='aus Sparvertrag' WHERE ID>0");
    CZinssatz step;
    step.IDDarlehen = immo->Darlehen.at(1)->ID;
    step.Zinssatz = 1;
    step.Insert();
    // The property is already loaded, so each list is filled for the second time; doubled rows
    // would show in the sizes and sums below.
    immo->SetImmobilienDaten(exampleUser, nullptr, exampleOwner);

    EXPECT_EQ(immo->HinweisTexte.size(), 1u);
    EXPECT_EQ(immo->sumWerbkost(0).Value(), 2400);
    EXPECT_EQ(immo->Mieten.Rows().size(), 1u);
    EXPECT_EQ(immo->EkZusatztext, "aus Sparvertrag");
    EXPECT_EQ(CountRows("immoerwerbertext"), 1);

    ASSERT_EQ(immo->Darlehen.size(), 2u);
    CDarlehen& bank = *immo->Darlehen[0];
    CDarlehen& kfw = *immo->Darlehen[1];
    EXPECT_EQ(immo->GetIDHauptdarlehen(), bank.ID);
    EXPECT_NEAR(bank.GetNettobetrag().Value(), 210'000, 0.01);
    EXPECT_EQ(kfw.Nummer, 2);
    EXPECT_EQ(kfw.GetBeginn().Text(), "01.12.2024");
    // The loan begins on 01.12.2024, so the year has one month of interest: 210,000 * 0.038 / 12 =
    // 665.
    EXPECT_NEAR(bank.Zinsen(2024).Value(), 210'000 * 0.038 / 12, 0.01);
    // The 1 % comes from the step inserted above, which shows that the second load reads the steps
    // anew.
    EXPECT_NEAR(kfw.Zinsen(2024).Value(), 100'000 * 0.01 / 12, 0.01);

    ASSERT_EQ(immo->GetErwerberAnzahl(), 2);
    EXPECT_EQ(immo->Erwerber[0]->GetAdresse(),
              "Frau<BR>Dr. Anna Müller<BR>Am Schloßgarten 5<BR><BR>70173 Stuttgart<BR>");
    EXPECT_EQ(immo->Erwerber[1]->GetAdresse(), "Herr<BR>Jürgen Müller<BR>Am Schloßgarten 5<BR><BR>70173 Stuttgart<BR>");
    EXPECT_EQ(immo->Erwerber[1]->Anteil.Value(), 40);
    EXPECT_EQ(immo->Erwerber[1]->Steuerdaten.GetEinkommen(2024).Einkommen.Value(), 80'000);
}

// The steps of all loans come in one statement for each table, and a load reads nothing twice.
TEST_F(Loading, MoreLoansTakeNoMoreStatementsAndNoneIsAskedTwice) {
    const unsigned id = StoreExampleProperty();
    // Loads once and returns the number of statements. A set drops repetitions, so equal sizes
    // mean that no statement was sent twice.
    const auto statementsOfALoad = [&] {
        statements.clear();
        EXPECT_EQ(LoadExampleProperty(id)->Darlehen.size(), CountRows("darlehen"));
        EXPECT_EQ(std::set(statements.begin(), statements.end()).size(), statements.size());
        return statements.size();
    };
    // The first load makes the tables that are missing, and the making of each empties the read cache.
    LoadExampleProperty(id);
    const std::size_t twoLoans = statementsOfALoad();
    // Adds three loans with a repayment step each. One query per loan would raise the count by at
    // least three.
    for (int loan = 0; loan < 3; ++loan) {
        CDarlehen darlehen;
        darlehen.IDImmobilie = id;
        darlehen.SetBrutto(10'000);
        darlehen.SetNominalProzent(4);
        darlehen.Insert();
        CTilgungssatz step;
        step.IDDarlehen = darlehen.ID;
        step.Insert();
    }
    EXPECT_EQ(statementsOfALoad(), twoLoans);
}

TEST_F(Loading, UnreadableLoansAreReportedAndNotReplacedByANewOne) {
    const auto immo = ExampleProperty();
    EXPECT_TRUE(immo->SetImmobilienDaten(exampleUser, nullptr, exampleOwner));
    // Reading orders by this column; an insert does not name it.
    Sql("ALTER TABLE darlehen RENAME COLUMN ID TO Nummer");
    ExpectSqlErrors();
    EXPECT_FALSE(immo->SetImmobilienDaten(exampleUser, nullptr, exampleOwner));
    // An insert would still work, so the count of 2 shows that the failed read was not taken for a
    // property without loans.
    EXPECT_EQ(CountRows("darlehen"), 2);
}

TEST_F(Loading, MonthsThatALoanLeavesOpenBecomeThatOfItsStart) {
    const unsigned id = StoreExampleProperty();
    Sql("UPDATE darlehen SET STMonat=0, AblaufMonat=0 WHERE ID>0");
    const auto immo = LoadExampleProperty(id);
    // The loans begin on 01.12.2024, so the open months of expiry and special repayment both
    // become 12.
    EXPECT_EQ(immo->Darlehen.at(1)->GetAblaufMonat(), 12);
    EXPECT_EQ(immo->GetDarlehensSondertilgungMonat(1, 1), 12);
}

TEST_F(Loading, ABuyerWithoutDataInheritsNoneFromTheOneBefore) {
    const unsigned id = StoreExampleProperty();
    // Gives the stored tax data a value that would be seen if it were carried over to the next
    // buyer.
    Sql("UPDATE steuerdaten SET Steuerprogression=42 WHERE ID>0");
    CErwerber(exampleUser).InsertErwerber(999, 10);
    const auto immo = LoadExampleProperty(id);
    ASSERT_EQ(immo->GetErwerberAnzahl(), 3);
    EXPECT_EQ(immo->Erwerber[1]->Steuerdaten.Steuerprogression.Value(), 42);
    // The third buyer has no tax data of his own, so this has to be 0 and not the 42 of the one
    // before.
    EXPECT_EQ(immo->Erwerber[2]->Steuerdaten.Steuerprogression.Value(), 0);
    EXPECT_THAT(immo->Erwerber[2]->Steuerdaten.Einkommensjahre, IsEmpty());
    EXPECT_EQ(immo->Erwerber[2]->GetAdresse(), "");
}

TEST_F(Loading, RepairsStaleDatesAndTableYears) {
    struct Case {
        int kaufjahr, von, bis;
        const char* expected;
    };
    // A purchase in 2018 moves to today, one in 2019 stays. A first table year before the purchase
    // or after 2068 becomes the purchase year, and the last one follows 15 years later: 2024 to
    // 2039, 2019 to 2034.
    for (const Case& c : {Case{2018, 2023, 0, "15.06.2024 2024 2039"},
                          {2019, 2068, 2068, "01.03.2019 2068 2068"},
                          {2019, 2069, 2069, "01.03.2019 2019 2034"}}) {
        CImmobilie immo;
        immo.Kauf = CDatum(1, 3, c.kaufjahr);
        immo.TabellenVon = c.von;
        immo.TabellenBis = c.bis;
        immo.Insert();
        immo.SetImmobilienDaten(1, nullptr, 1);
        EXPECT_EQ(Format("%s %d %d", immo.Kauf.Text().c_str(), immo.TabellenVon, immo.TabellenBis), c.expected);
        // Unset, so it counts as the purchase: today where the purchase was moved to today.
        EXPECT_EQ(immo.Bezug.Text(), immo.Kauf.Text());
    }
}

TEST_F(Loading, AnOldCompletionOrMovingInCountsAsThePurchaseThatStays) {
    // Loading on 15.06.2024 keeps the purchase of 01.03.2024; a year before 2019 is that of an old calculation.
    const struct {
        CDatum fertigstellung, bezug;
    } cases[] = {
        {CDatum(1, 1, 1974), CDatum(1, 1, 1974)}, {CDatum(), CDatum()}, {CDatum(1, 1, 1974), CDatum(1, 7, 2024)}};
    const unsigned id = StoreExampleProperty();
    for (const auto& [fertigstellung, bezug] : cases) {
        // Writes both dates in every round, so nothing remains of the case before.
        CImmobilie stored;
        stored.Seek(id);
        stored.Fertigstellung = fertigstellung;
        stored.Bezug = bezug;
        stored.Update();

        const auto immo = LoadExampleProperty(id);
        const std::string fall = fertigstellung.Text() + " " + bezug.Text();
        EXPECT_EQ(immo->Kauf.Text(), "01.03.2024") << fall;
        EXPECT_EQ(immo->Fertigstellung.Text(), "01.03.2024") << fall;
        // A date in 2024 is kept although the completion beside it is replaced; the two are judged
        // separately.
        EXPECT_EQ(immo->Bezug.Text(), bezug.Jahr == 2024 ? "01.07.2024" : "01.03.2024") << fall;
        // 210,000 at 3.8 % with 2 % repayment, paid since March: ten months of interest, by the closed formula.
        const CDarlehen& bank = *immo->Darlehen.at(0);
        EXPECT_EQ(bank.GetBeginn().Text(), "01.03.2024") << fall;
        // The monthly rate is 210,000 * 0.058 / 12 = 1,015. Ten of them less the principal repaid,
        // which is the loan minus the debt left after ten months, give the interest.
        const double zinsen = 10 * 210'000 * 0.058 / 12 - (210'000 - Annuitaetenschuld(210'000, 3.8, 2, 10));
        EXPECT_NEAR(immo->Darlehen.at(0)->Zinsen(2024).Value(), zinsen, 0.005) << fall;
    }
}

TEST_F(Loading, TakesSettingsFromTheRightStoreInOneQueryEach) {
    CUserVal user(exampleUser);
    user.Set("ESTAVIO Maklergebühr-Bezeichnung", "Courtage");
    user.Set("ESTAVIO Disagio über 5% sofort abschreibbar", 1);
    user.Set("ESTAVIO Druckoptionen Finanzierungsvorschlag", "Ihr Angebot");
    // This setting is read from the owner's store, so the entry here must have no effect and the
    // default name remains.
    user.Set("ESTAVIO Wertsteigerung-Bezeichnung", "wrong store");
    CGlobal owner(exampleOwner);
    owner.Set("ESTAVIO Dezimalstellen in PDF-Ausdruck", 1);
    owner.Set("ESTAVIO Barwert drucken ab", 5.5);
    owner.Set("ESTAVIO Grafik Miet- Kostenentwicklung drucken", 0);
    owner.Set("ESTAVIO Grafik Restschuld Objektwert Titel", "Schulden");

    CImmobilie caller, immo;
    immo.Seek(StoreExampleProperty());
    // Not among the stored settings; loading has to reset it to 0 instead of keeping the old
    // value.
    immo.KPzusammenfassen = 1;
    statements.clear();
    // The data goes into the property passed as second argument. The caller stays as it was, with
    // its default purchase in 2002, which loading would have moved to today.
    caller.SetImmobilienDaten(exampleUser, &immo, exampleOwner);

    // All settings of a store come in one statement, however many are read.
    EXPECT_THAT(statements, Contains(HasSubstr("`userval`")).Times(1));
    EXPECT_THAT(statements, Contains(HasSubstr("`global`")).Times(1));
    EXPECT_EQ(caller.Kauf.Jahr, 2002);
    EXPECT_EQ(immo.Maklerbezeichnung, "Courtage");
    immo.Darlehen.at(1)->SetDisagioProzent(10);
    // With immediate deduction the whole 10 % of 100,000 falls into the first year.
    EXPECT_EQ(immo.Darlehen.at(1)->Disagiobetrag(2024).Value(), 10'000);
    EXPECT_EQ(immo.Finanzierungsvorschlag, "Ihr Angebot");
    EXPECT_EQ(immo.Text_Wertsteigerung, "Wertsteigerung");
    EXPECT_EQ(immo.DezimalstellenPDF, 2);
    EXPECT_EQ(immo.BarwertAb.Value(), 5.5);
    // No value was stored for this one, so the default applies.
    EXPECT_EQ(immo.ZinssatzTilgung12Jahre.Value(), 7.71);
    EXPECT_EQ(immo.KPzusammenfassen, 0);
    EXPECT_EQ(immo.GrafikMietentwicklungDrucken, 0);
    EXPECT_EQ(immo.GrafikRestschuldTitel, "Schulden");
    EXPECT_EQ(immo.GrafikZinsenTilgungTitel, "Zinsen & Tilgung");
}

TEST_F(Loading, RoundsTheMainLoanOrSizesItToTheIncidentalCosts) {
    const unsigned id = StoreExampleProperty();
    Sql("UPDATE darlehen SET Brutto=210600 WHERE Brutto=210000");
    CUserVal(exampleUser).Set("ESTAVIO Darlehen runden", 1);
    // 210,600 is rounded to full thousands.
    EXPECT_EQ(LoadExampleProperty(id)->Darlehen.at(0)->GetNettobetrag().Value(), 211'000);

    // Rounding has to be off, or it would shift the main loan away from the amount that makes the
    // equity equal to the incidental costs.
    CUserVal(exampleUser).Set("ESTAVIO Darlehen runden", 0);
    CUserVal(exampleUser).Set("ESTAVIO Eigenkapital in Hoehe der Nebenkosten", 1);
    const auto immo = LoadExampleProperty(id);
    EXPECT_NEAR(immo->Eigenkapital().Value(), immo->Nebenkosten().Value(), 0.01);
}

}  // namespace
