#include <gmock/gmock.h>

#include "estavio/api/estavio.h"
#include "estavio/api/handles.h"
#include "estavio/financing/darlehen.h"
#include "estavio/pages/denkmalschutztabelle.h"
#include "estavio/pages/gesamtspalten.h"
#include "estavio/pages/kurzbetrachtung.h"
#include "estavio/property/immobilie.h"
#include "tests/estavio/api/portal_test.h"
#include "tests/estavio/financing/beispiel.h"
#include "tests/support/pdf_check.h"

using api::handles::Find;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

/// A flat made as the README makes it: only the purchase is dated, so completion and moving in keep the dates of a
/// new property, 01.05.2002.
class Termine : public testing::Test {
protected:
    /// With `kaufZuletzt` the purchase is set after the loan.
    explicit Termine(bool kaufZuletzt = false) {
        if (!kaufZuletzt) SetPropertySData(handle, "Kauf", "01.03.2024");
        SetPropertyData(handle, "Wohnflaeche", 72);
        SetPropertyData(handle, "KpAltbau", 180'000);
        const int loan = AddLoan(handle);
        SetLoanData(loan, "Brutto", 150'000);
        SetLoanData(loan, "NominalProzent", 3.5);
        SetLoanData(loan, "TilgungProzent", 2);
        if (kaufZuletzt) SetPropertySData(handle, "Kauf", "01.03.2024");
    }
    ~Termine() override { DeleteProperty(handle); }

    /// Interest of the loan's first `monate` months, by the closed formula: the rates less what they repaid.
    static double ErsteZinsen(int monate) {
        return monate * 150'000 * 0.055 / 12 - (150'000 - Annuitaetenschuld(150'000, 3.5, 2, monate));
    }

    /// The PDF's short view, with the dates settled as a report settles them.
    CKurzbetrachtung& Kurzbetrachtungsseite() {
        immobilie.TermineAbgleichen();
        kurzbetrachtung.Immobilie = &immobilie;
        immobilie.Seitenanzahl = kurzbetrachtung.PageCount();
        return kurzbetrachtung;
    }

    const int handle = CreateProperty();
    CImmobilie& immobilie = *Find<CImmobilie>(handle);
    CKurzbetrachtung kurzbetrachtung;
};

TEST_F(Termine, TheReadmeFlatBeginsWithItsPurchase) {
    // March to December: ten months, about 4,340 of interest.
    EXPECT_NEAR(immobilie.sumZinsen(2024).Value(), ErsteZinsen(10), 0.005);
    EXPECT_NEAR(immobilie.sumZinsen(2024).Value(), 4'340, 5);
    EXPECT_NEAR(immobilie.sumRestschuld(2024).Value(), Annuitaetenschuld(150'000, 3.5, 2, 10), 0.005);
    EXPECT_EQ(immobilie.sumZinsen(2023).Value(), 0);

    const std::string kurz = Printed(Kurzbetrachtung, handle);
    EXPECT_THAT(kurz, HasSubstr("erste Jahr nach Beginn der Vermietung, also 2025"));
    EXPECT_THAT(kurz, Not(HasSubstr("2002")));
    EXPECT_THAT(kurz, Not(HasSubstr("2003")));

    // No construction year is given, so the old building takes 2 %, from March: about 3,127, then 3,753 a year.
    const double grundlage = immobilie.BemessungsgrundlageAltbau().Value();
    EXPECT_NEAR(immobilie.afaAltbau(2024).Value(), grundlage * 0.02 * 10 / 12, 0.005);
    EXPECT_NEAR(immobilie.afaAltbau(2024).Value(), 3'127, 0.5);
    EXPECT_NEAR(immobilie.afaAltbau(2025).Value(), 3'753, 0.5);

    // Reading the dates in order changes none of them.
    EXPECT_EQ(immobilie.Fertigstellung.Text(), "01.05.2002");
    EXPECT_EQ(immobilie.Bezug.Text(), "01.05.2002");
}

/// The README's calls with the purchase set after the loan.
class KaufNachDarlehen : public Termine {
protected:
    KaufNachDarlehen() : Termine(true) {}
};

TEST_F(KaufNachDarlehen, TheLoanFollowsThePurchaseAsItIsWhenAPageIsPrinted) {
    // Ten months from March 2024 (about 4,342), then twelve (about 5,111); nothing before the purchase.
    const std::string steuer = Printed(SteuerlicheBetrachtung, handle, 2024);
    EXPECT_THAT(steuer, HasSubstr("Zinsen, 10 Monate"));
    EXPECT_EQ(immobilie.sumZinsen(2023).Value(), 0);
    EXPECT_NEAR(immobilie.sumZinsen(2024).Value(), ErsteZinsen(10), 0.005);
    EXPECT_NEAR(immobilie.sumZinsen(2024).Value(), 4'342, 0.5);
    EXPECT_NEAR(immobilie.sumZinsen(2025).Value(), ErsteZinsen(22) - ErsteZinsen(10), 0.005);
    EXPECT_NEAR(immobilie.sumZinsen(2025).Value(), 5'111, 0.5);

    // Moved a year on, the loan moves with it.
    SetPropertySData(handle, "Kauf", "01.03.2025");
    Printed(Kurzbetrachtung, handle);
    EXPECT_EQ(immobilie.sumZinsen(2024).Value(), 0);
    EXPECT_NEAR(immobilie.sumZinsen(2025).Value(), ErsteZinsen(10), 0.005);
    EXPECT_EQ(immobilie.Darlehen[0]->GetDarlehensbeginn().Text(), "01.03.2025");
}

TEST(PropertyWithoutPurchase, IsBoughtToday) {
    const int handle = CreateProperty();
    SetPropertyData(handle, "Wohnflaeche", 72);
    SetPropertyData(handle, "KpAltbau", 180'000);
    SetLoanData(AddLoan(handle), "Brutto", 150'000);
    const CImmobilie& immobilie = *Find<CImmobilie>(handle);
    const int heute = CDatum::Heute().Jahr;
    const std::string steuer = Printed(SteuerlicheBetrachtung, handle, heute);
    EXPECT_EQ(immobilie.Kauf, CDatum::Heute());
    EXPECT_THAT(steuer, AllOf(HasSubstr(Format("für %d", heute)), Not(HasSubstr("2002")), Not(HasSubstr("2003"))));
    EXPECT_EQ(immobilie.GetTabellenVon(), heute);
    EXPECT_EQ(immobilie.Darlehen[0]->GetBeginn().Jahr, heute);
    DeleteProperty(handle);

    // The C++ object keeps the date of a new object.
    EXPECT_EQ(CImmobilie().Kauf, CImmobilie::Anlagedatum());
}

TEST_F(Termine, AnOldBuildingBoughtLaterPaysInterestFromThePurchase) {
    SetPropertySData(handle, "Kauf", "01.04.2024");
    SetPropertySData(handle, "Fertigstellung", "01.01.1974");
    const int loan = AddLoan(handle);
    SetLoanData(loan, "Brutto", 150'000);
    SetLoanData(loan, "NominalProzent", 3.5);
    SetLoanData(loan, "TilgungProzent", 2);

    // The second loan was made after the dates: nine months from April.
    EXPECT_NEAR(immobilie.Darlehen[1]->Zinsen(2024).Value(), ErsteZinsen(9), 0.005);
}

TEST_F(Termine, RentCostsAndValueRunFromThePurchaseAtTheEarliest) {
    SetPropertyData(handle, "KpAltbau", 0);
    SetPropertyData(handle, "KpNeubau", 200'000);  // Costs of a new building count from its completion.
    SetPropertyData(handle, "Instandhaltung", 0.5);
    SetPropertyData(handle, "IndexObjektwert", 2);
    AddRentYear(handle, 2024, 800, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPropertySData(handle, "Fertigstellung", "");

    // Ten months from March, whether the dates are empty or long past.
    for (const char* bezug : {"", "01.05.2002"}) {
        SetPropertySData(handle, "Bezug", bezug);
        EXPECT_NEAR(immobilie.Mieteinnahmen(2024).Value(), 8'000, 0.005) << bezug;
        EXPECT_NEAR(immobilie.Instandhaltungsruecklage(2024).Value(), 0.5 * 72 * 10, 0.005) << bezug;
        EXPECT_NEAR(immobilie.Objektwert(2024).Value(), 200'000, 0.005) << bezug;
        EXPECT_NEAR(immobilie.Objektwert(2025).Value(), 204'000, 0.005) << bezug;
    }
    // Moving in after the purchase still counts from moving in.
    SetPropertySData(handle, "Bezug", "01.07.2024");
    EXPECT_NEAR(immobilie.Mieteinnahmen(2024).Value(), 4'800, 0.005);
    EXPECT_NEAR(immobilie.Instandhaltungsruecklage(2024).Value(), 0.5 * 72 * 10, 0.005);
}

TEST_F(Termine, TheTotalTableOfAListedBuildingRunsFromThePurchase) {
    SetPropertyData(handle, "Denkmal", 100'000);
    SetPropertyData(handle, "JahrBauantrag", 2023);
    const int jahre = immobilie.GetDenkmalschutzJahre();
    ASSERT_EQ(jahre, 12);
    EXPECT_EQ(Gesamtjahre(immobilie), std::pair(2024, 2035));
    SetPropertySData(handle, "Fertigstellung", "01.12.2025");
    EXPECT_EQ(Gesamtjahre(immobilie), std::pair(2024, 2036));
}

TEST_F(Termine, UnsetTableYearsRunFifteenYearsFromThePurchase) {
    ASSERT_EQ(immobilie.TabellenBis, 0);
    EXPECT_EQ(Gesamtjahre(immobilie), std::pair(2024, 2039));

    CDenkmalschutzTabelle tabelle;
    tabelle.Immobilie = &immobilie;
    immobilie.Seitenanzahl = tabelle.PageCount();
    const std::string text = PdfCheck::Of(tabelle).Text();
    EXPECT_THAT(text, AllOf(HasSubstr("\n2024 "), HasSubstr("\n2039 "), Not(HasSubstr("\n2040 "))));
    // 150,000 at 3.5 % with 2 % repayment leave about 58 % of the debt after 16 years.
    EXPECT_THAT(text,
                ContainsRegex("Nach nur 16 Jahren ist eine Entschuldung der Immobilie um 4[0-9],[0-9] % möglich"));
    EXPECT_EQ(immobilie.TabellenBis, 0);  // Nothing is stored.
}

/// A buyer of a finished building: what its completion or moving in starts is paid from the purchase.
TEST_F(Termine, WhatCompletionAndMovingInStartCountsFromThePurchase) {
    SetPropertyData(handle, "KpAltbau", 0);
    SetPropertyData(handle, "KpNeubau", 300'000);
    SetPropertyData(handle, "WDZuschuss", 10'000);
    SetPropertyData(handle, "bFoerdermittelerstattung", 1);
    immobilie.FoerdermittelerstattungProQm = 155;
    SetPropertySData(handle, "Kauf", "01.02.2023");
    SetPropertySData(handle, "Fertigstellung", "15.11.2022");

    // Completed in 2022, so 2 % a year, from February 2023 on: 11 months and nothing in 2022.
    const double grundlage = immobilie.BemessungsgrundlageNeubau().Value();
    EXPECT_EQ(immobilie.afaNeubau(2022).Value(), 0);
    EXPECT_NEAR(immobilie.afaNeubau(2023).Value(), grundlage * 0.02 * 11 / 12, 0.005);
    EXPECT_NEAR(immobilie.afaNeubau(2024).Value(), grundlage * 0.02, 0.005);
    // The grant falls in the year of completion, the refund in that of moving in (01.05.2002 as made): the purchase.
    EXPECT_EQ(immobilie.WdZuschuss(2023).Value(), 10'000);
    EXPECT_EQ(immobilie.WdZuschuss(2022).Value(), 0);
    EXPECT_NEAR(immobilie.Foerdermittelerstattung(2023).Value(), 72 * 155, 0.005);
    EXPECT_EQ(immobilie.Foerdermittelerstattung(2002).Value(), 0);
}

TEST_F(Termine, AnOldBuildingIsWrittenOffFromThePurchaseWhenUseBeginsWithCompletion) {
    SetPropertyData(handle, "Baujahr", 1974);
    SetPropertyData(handle, "NutzenUndLasten", CImmobilie::AbFertigstellung);
    SetPropertySData(handle, "Fertigstellung", "01.01.1974");
    // 2 % a year of the old building, March to December.
    EXPECT_NEAR(immobilie.afaAltbau(2024).Value(), immobilie.BemessungsgrundlageAltbau() * 0.02 * 10 / 12, 0.005);
}

TEST_F(Termine, InstalmentsPaidBeforeThePurchaseStartTheLoansWithIt) {
    SetPropertyData(handle, "BauzeitzinsenArt", CImmobilie::BzNachMaBV);
    SetPropertyData(handle, "BzAnteil1", 100);
    SetPropertySData(handle, "BzFaelligkeit1", "10.01.2023");
    EXPECT_EQ(immobilie.GetDarlehensbeginn().Text(), "01.03.2024");
    EXPECT_EQ(immobilie.BauzeitZinsen(0).Value(), 0);
    // Due after the purchase, the last instalment starts them.
    SetPropertySData(handle, "BzFaelligkeit1", "10.06.2024");
    EXPECT_EQ(immobilie.GetDarlehensbeginn().Text(), "01.06.2024");
}

TEST_F(Termine, ThePurchaseIsMovedButNeverCleared) {
    EXPECT_EQ(SetPropertySData(handle, "Kauf", ""), 0);
    EXPECT_EQ(SetPropertySData(handle, "Notar", ""), 1);
    const std::string steuer = Printed(SteuerlicheBetrachtung, handle, 2024);
    EXPECT_EQ(immobilie.Kauf.Text(), "01.03.2024");
    EXPECT_THAT(steuer, AllOf(HasSubstr("Zinsen, 10 Monate"), Not(HasSubstr("2002"))));
    EXPECT_NEAR(immobilie.afaAltbau(2025).Value(), immobilie.BemessungsgrundlageAltbau() * 0.02, 0.005);
}

/// A new building whose completion is never given is completed when it is bought, for its rate too.
TEST_F(Termine, ANewBuildingWithoutAGivenCompletionIsCompletedWithItsPurchase) {
    SetPropertyData(handle, "KpAltbau", 0);
    SetPropertyData(handle, "KpNeubau", 200'000);
    SetPropertyData(handle, "KpNeubauGewerbe", 100'000);
    SetPropertySData(handle, "Kauf", "01.05.2025");
    const std::string kurz = PdfCheck::Of(Kurzbetrachtungsseite()).Text();
    // 3 % from May: eight months, then the whole year; the commercial part likewise.
    const double grundlage = immobilie.BemessungsgrundlageNeubau().Value();
    EXPECT_NEAR(immobilie.afaNeubau(2025).Value(), grundlage * 0.03 * 8 / 12, 0.005);
    EXPECT_NEAR(immobilie.afaNeubau(2026).Value(), grundlage * 0.03, 0.005);
    EXPECT_NEAR(immobilie.afaNeubauGewerbe(2026).Value(), immobilie.BemessungsgrundlageNeubauGewerbe() * 0.03, 0.005);
    EXPECT_THAT(kurz, HasSubstr("beginnt mit Kauf im Jahr 2025 und endet mit Fertigstellung im Jahr 2025"));
}

TEST_F(Termine, AnOldBuildingBoughtAsItStandsEndsItsInvestmentPhaseWithThePurchase) {
    const std::string kurz = PdfCheck::Of(Kurzbetrachtungsseite()).Text();
    EXPECT_THAT(kurz, AllOf(HasSubstr("(Die Investitionsphase beginnt und endet mit Kauf im Jahr 2024)"),
                            Not(HasSubstr("Fertigstellung"))));
}

TEST_F(Termine, APurchaseBeforeThatOfANewObjectStartsRentAndInterestInItsOwnMonth) {
    SetPropertySData(handle, "Kauf", "01.03.2001");
    AddRentYear(handle, 2001, 800, 0, 0, 0, 0, 0, 0, 0, 0);
    const std::string steuer = Printed(SteuerlicheBetrachtung, handle, 2001);
    EXPECT_THAT(steuer, AllOf(HasSubstr("Zinsen, 10 Monate"), HasSubstr("Mieteinnahmen, 10 Monate")));
    EXPECT_NEAR(immobilie.Mieteinnahmen(2001).Value(), 8'000, 0.005);
    EXPECT_NEAR(immobilie.sumZinsen(2001).Value(), ErsteZinsen(10), 0.005);
}

TEST_F(Termine, CompletionBeforeThePurchaseKeepsItsDepreciationRate) {
    SetPropertyData(handle, "KpAltbau", 0);
    SetPropertyData(handle, "KpNeubau", 300'000);
    SetPropertySData(handle, "Kauf", "01.02.2023");
    const struct {
        const char* fertigstellung;
        double prozent;
    } cases[] = {{"15.11.2022", 2}, {"15.01.2023", 3}};
    for (const auto& [fertigstellung, prozent] : cases) {
        SetPropertySData(handle, "Fertigstellung", fertigstellung);
        EXPECT_NEAR(immobilie.afaNeubau(2024).Value(), immobilie.BemessungsgrundlageNeubau() * prozent / 100, 0.005)
            << fertigstellung;
    }
}

}  // namespace
