/*
 * Checks receipt totals and the article lookups of the till: the sum over the lines of one
 * receipt, the default unit and the search by the beginning of a name.
 */
#include "estavio/parties/kasse.h"

#include "tests/support/database_test.h"

namespace {

using Kasse = DatabaseTest;

CKassenartikel AddArticle(const char* bezeichnung, const char* unit, double price = 0) {
    CKassenartikel artikel;
    artikel.Bezeichnung1 = bezeichnung;
    artikel.ME = unit;
    artikel.VK = price;
    artikel.Insert();
    return artikel;
}

TEST_F(Kasse, AReceiptRoundsTheSumOfItsLinesOnce) {
    CKassenbeleg beleg;
    beleg.Insert();
    EXPECT_EQ(beleg.Summe().Value(), 0);

    const auto addLine = [](unsigned receipt, double menge, const CKassenartikel& artikel) {
        CKassenposition line;
        line.IDParent = receipt;
        line.Menge = menge;
        // Takes price and unit from the article; the receipt and the quantity set before must
        // survive it.
        line = &artikel;
        line.Save();
    };
    const CKassenartikel nail = AddArticle("Nagel", "St", 0.01);
    addLine(beleg.ID, 0.5, nail);
    addLine(beleg.ID, 0.5, nail);
    addLine(beleg.ID, 0.1234, AddArticle("Safran", "kg", 100));
    addLine(beleg.ID + 1, 50, nail);
    // 0.005 + 0.005 + 12.34 is 12.35. Rounding each line first would give 0.01 + 0.01 + 12.34 =
    // 12.36. The 50 nails belong to another receipt.
    EXPECT_DOUBLE_EQ(beleg.Summe().Value(), 12.35);
}

TEST_F(Kasse, ArticlesSupplyTheUsualUnitAndAreFoundByTheirBeginning) {
    AddArticle("Nagelfeile", "kg");
    AddArticle("Nagel", "St");
    AddArticle("Hammer", "St");

    CKassenposition line;
    line.SetME();
    // Two of the three articles use "St", so it wins over the "kg" of the first one.
    EXPECT_EQ(line.ME, "St");
    line.ME = "m";
    line.SetME();
    EXPECT_EQ(line.ME, "m");
    EXPECT_EQ(line.GetIDByBezeichnung("Nag"), 2u);
    EXPECT_EQ(line.GetIDByBezeichnung("feile"), 0u);
}

TEST_F(Kasse, AnArticleIsFoundByItsBeginningTakenLiterally) {
    AddArticle("Nagel", "St");
    AddArticle("N_1", "St");
    AddArticle("50% Rabatt", "St");
    // As a wildcard "N%l" would find Nagel; taken literally it finds nothing.
    const std::pair<const char*, unsigned> cases[] = {{"N", 1}, {"N_", 2}, {"50%", 3}, {"_", 0}, {"%", 0}, {"N%l", 0}};
    for (const auto& [text, id] : cases) EXPECT_EQ(CKassenartikel::GetIDByBezeichnung(text), id) << text;
}

}  // namespace
