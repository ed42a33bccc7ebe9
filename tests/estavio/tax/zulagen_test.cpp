/*
 * Checks how a property divides its area and garages between own use and letting, and which
 * allowances and refunds it yields in which year. The fixture holds one property; `Kaufe` sets its
 * dates, `AddFamilie` adds a buyer with an income, and the tests then change fields directly and
 * ask again. Each test starts with a new property, but the rows of a table share one, so a row
 * sets the fields that differ between them.
 */
#include <gtest/gtest.h>

#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "tests/estavio/tax/einkommenszeile.h"

namespace {

class Zulagen : public ::testing::Test {
protected:
    // With 100 m², the area in own use reads as a percentage and amounts per m² are easy to check.
    Zulagen() { immobilie.Wohnflaeche = 100; }

    void Kaufe(int jahr) { immobilie.Kauf = immobilie.Fertigstellung = immobilie.Bezug = CDatum(1, 3, jahr); }
    void AddFamilie(double einkommen, int kinder) {
        CSteuerdaten& daten = immobilie.addErwerber(1)->Steuerdaten;
        daten.EigenheimzulageFaehig = 1;
        daten.Kinder = kinder;
        daten.AddEinkommen(Einkommenszeile(2000, einkommen, 0, CEinkommen::Splitting));
    }

    CImmobilie immobilie;
};

TEST_F(Zulagen, SharesOfOwnUseStayBetweenNothingAndAll) {
    // More garages in own use than exist: 2 - 3 has to give 0 let, not -1. Where no area is in own
    // use, the 3 is ignored and both count as let.
    immobilie.AnzahlGarage = 2;
    immobilie.AnzahlGarageSelbstgenutzt = 3;
    const struct {
        double wohnflaeche, selbstgenutzt, anteilSelbst, anteilVermietet;
        int selbstnutzer, garagenVermietet;
    } faelle[] = {
        {100, 40, 0.4, 0.6, 0, 0}, {100, 0, 0, 1, 0, 2},  {0, 0, 0, 0, 1, 2},
        {100, 120, 1, 0, 1, 0},    {100, -5, 0, 1, 0, 2},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.selbstgenutzt);
        immobilie.Wohnflaeche = fall.wohnflaeche;
        immobilie.FlaecheSelbstgenutzt = fall.selbstgenutzt;
        EXPECT_DOUBLE_EQ(immobilie.AnteilSelbstgenutzt().Value(), fall.anteilSelbst);
        EXPECT_DOUBLE_EQ(immobilie.AnteilVermietet().Value(), fall.anteilVermietet);
        EXPECT_EQ(immobilie.Selbstnutzer(), fall.selbstnutzer);
        EXPECT_EQ(immobilie.GetAnzahlGarageVermietet(), fall.garagenVermietet);
    }
}

TEST_F(Zulagen, TheTaxFormIsForTheFirstYearWithDepreciationUnlessOneIsChosen) {
    Kaufe(2010);
    immobilie.Fertigstellung.Jahr = 2011;
    EXPECT_EQ(immobilie.GetAnlageVJahr(), 2010);
    // An amount here moves the year from that of the purchase to that of completion.
    immobilie.Denkmal = 50'000;
    EXPECT_EQ(immobilie.GetAnlageVJahr(), 2011);
    immobilie.AnlageVJahr = 2010;
    EXPECT_EQ(immobilie.GetAnlageVJahr(), 2010);
}

TEST_F(Zulagen, TheHomeOwnerAllowanceFollowsTheYearOfPurchaseForEightYears) {
    AddFamilie(50'000, 0);
    // Up to 2003 a building two years old earns 5 % up to 2,556, an older one 2.5 % up to 1,278:
    // half of 40,000 gives 1,000. From 2004 it is 1 % up to 1,250, from 2006 nothing.
    const struct {
        int kauf, baujahr;
        double preis, selbstgenutzt, zulage;
    } faelle[] = {
        {2003, 2001, 300'000, 60, 2'556},  {2003, 2001, 40'000, 50, 1'000},   {2003, 2000, 40'000, 100, 1'000},
        {2003, 1990, 300'000, 100, 1'278}, {2004, 2004, 120'000, 100, 1'200}, {2005, 2005, 300'000, 100, 1'250},
        {2006, 2006, 300'000, 100, 0},     {2003, 2003, 300'000, 0, 0},
    };
    for (const auto& fall : faelle) {
        Kaufe(fall.kauf);
        immobilie.Baujahr = fall.baujahr;
        immobilie.Sanierung = 20'000;
        immobilie.KpAltbau = fall.preis - 20'000;
        immobilie.FlaecheSelbstgenutzt = fall.selbstgenutzt;
        // One year before the first payment to one year after the eighth.
        for (int jahr = -1; jahr <= 8; ++jahr)
            EXPECT_DOUBLE_EQ(immobilie.Eigenheimzulage(fall.kauf + jahr).Value(),
                             jahr < 0 || jahr > 7 ? 0 : fall.zulage)
                << fall.kauf << " + " << jahr;
    }
}

TEST_F(Zulagen, OnlyChildrenOfBuyersBelowTheIncomeLimitCount) {
    Kaufe(2003);
    immobilie.KpAltbau = 300'000;
    immobilie.FlaecheSelbstgenutzt = 100;
    AddFamilie(500'000, 1);
    EXPECT_EQ(immobilie.Eigenheimzulage(2003).Value(), 0);
    AddFamilie(50'000, 2);

    // Two children at 767; the child of the buyer with 500,000 would make it 2,301.
    EXPECT_EQ(immobilie.Baukindergeld(2003).Value(), 1'534);
    EXPECT_EQ(immobilie.Baukindergeld(2004).Value(), 1'600);
    EXPECT_EQ(immobilie.AufwandVorInvestmentfonds(2004).Value(), -(1'278 + 1'600));
    EXPECT_EQ(immobilie.EHZDarlehenBrutto().Value(), 7 * (1'278 + 1'534));
    EXPECT_EQ(immobilie.EHZDarlehenTilgung(2006).Value(), 3 * 1'278);
}

TEST_F(Zulagen, OneOffPaymentsComeInTheirYear) {
    Kaufe(2010);
    immobilie.Bezug.Jahr = 2012;
    immobilie.Sanierung = 60'000;
    // With the renovation this makes 119,000 gross, which holds 19,000 of tax at 19 %.
    immobilie.KpNeubau = 59'000;
    immobilie.FoerdermittelerstattungProQm = 155;
    immobilie.InvZulG3 = immobilie.bFoerdermittelerstattung = immobilie.MwStOption = 1;

    for (int jahr = 2009; jahr <= 2013; ++jahr) {
        EXPECT_NEAR(immobilie.MwStErstattung(jahr).Value(), jahr == 2010 ? 19'000 : 0, 0.001);
        EXPECT_EQ(immobilie.Investitionszulage(jahr).Value(), jahr == 2011 ? 8'250 : 0);
        EXPECT_EQ(immobilie.Foerdermittelerstattung(jahr).Value(), jahr == 2012 ? 15'500 : 0);
    }
    // Year 0 asks for the amount whatever the year.
    EXPECT_EQ(immobilie.Foerdermittelerstattung(0).Value(), 15'500);

    // Now the limit per m² decides: 15 % of 56,400 is 8,460.
    immobilie.Sanierung = 200'000;
    EXPECT_EQ(immobilie.Investitionszulage(2011).Value(), 100 * 564 * 15 / 100);
    immobilie.InvZulG3 = 0;
    immobilie.InvZulG3a = 1;
    EXPECT_EQ(immobilie.Investitionszulage(2011).Value(), 100 * 1'150 * 22 / 100);
}

}  // namespace
