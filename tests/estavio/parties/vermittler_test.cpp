/*
 * Checks that adding an agent by name gives back the id already stored for it, and how names and
 * initials are put together.
 */
#include "estavio/parties/vermittler.h"

#include "tests/support/database_test.h"

namespace {

using Vermittler = DatabaseTest;

TEST_F(Vermittler, AddingFindsWhatItStoredBefore) {
    const std::string tooLong(40, 'x');
    // The second round meets the four rows of the first, so a repeated name must bring back its
    // old id, overlong names included.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(CVermittler().Add("Pat", "O'Neil"), 1u);
        EXPECT_EQ(CVermittler().Add("Pat O'Neil"), 1u);
        EXPECT_EQ(CVermittler().Add("Eva Roth"), 2u);
        EXPECT_EQ(CVermittler().Add(tooLong), 3u);
        EXPECT_EQ(CVermittler().Add(tooLong, tooLong), 4u);
    }
    EXPECT_EQ(CVermittler().GetByName(" Eva Roth "), 2u);
}

TEST_F(Vermittler, NamesHaveOneBlankAndInitialsAreUpperCase) {
    CVermittler agent;
    const unsigned id = agent.Add("eva ", "özdemir");
    EXPECT_EQ(agent.GetVermittler(id), "eva özdemir");
    EXPECT_EQ(agent.GetInitialien(), "EÖ");
    EXPECT_EQ(agent.GetVermittler(99), "");
    agent.Vorname.clear();
    EXPECT_EQ(agent.GetName(), "özdemir");
    EXPECT_EQ(agent.GetInitialien(), "Ö");
}

}  // namespace
