/*
 * Checks that texts are stored once and linked to objects, and that removing a link keeps the
 * text.
 */
#include "estavio/parties/eigenschaft.h"

#include "tests/support/database_test.h"

namespace {

using ::testing::ElementsAre;
using Eigenschaft = DatabaseTest;

TEST_F(Eigenschaft, ObjectsShareTextsThatOutliveTheirLinks) {
    CEigenschaft tags;
    tags.Init("adreigenschaft");
    // The repeated 1 adds no second link, and object 0 gets none.
    for (unsigned object : {1, 1, 2, 0}) tags.Add("Anleger", object);
    tags.Add("", 1);
    tags.Add("Mieter", 1);
    EXPECT_THAT(SqlRows("SELECT IDObject, IDText FROM adreigenschaft ORDER BY ID"), ElementsAre("1|1", "2|1", "1|2"));

    tags.Delete("Anleger", 1);
    tags.Delete("Mieter", 1);
    // Even deleting an unknown text stores it, though without a link.
    tags.Delete("Neu", 2);
    EXPECT_THAT(SqlRows("SELECT IDObject, IDText FROM adreigenschaft"), ElementsAre("2|1"));
    EXPECT_THAT(SqlRows("SELECT Text FROM adreigenschafttext ORDER BY ID"), ElementsAre("Anleger", "Mieter", "Neu"));
}

}  // namespace
