/*
 * Checks that index i of a numbered family of keys holds the name with number i + 1, in two
 * digits: index 0 gives 01 and index 15 gives 16.
 */
#include "Classes/app/Keys.h"

#include <gtest/gtest.h>

namespace vortanel {

TEST(Keys, NumberedFamiliesCountFromOne) {
    EXPECT_EQ(keys::partyLevel[0].name, "UD_party01Level");
    EXPECT_EQ(keys::partyLevel[15].name, "UD_party16Level");
    EXPECT_EQ(keys::monsterState[9].name, "UD_monster10State");
    EXPECT_EQ(keys::monsterHp[11].name, "UD_monster12_HP");
    EXPECT_EQ(keys::episodeCheck[14].name, "UD_episodeCheck15");
}

} // namespace vortanel
