/*
 * Checks the gold gathered while the player is away and the one-time campaign gift. Time away is
 * added up in the save and offered as a single button, which pays by stage, story and a monster's
 * hit points. The gift must not be paid again when the main scene is created anew.
 */
#include "Classes/game/battle/Rules.h"
#include "engine/core/TemporaryFolder.h"
#include "tests/game/Browsing.h"

namespace vortanel {
namespace {

constexpr std::string_view purse = "gold_chokinBtn.png";

void stayAway(Browsing& game, int seconds) {
    game.foreground(seconds);
    game.wait(0.1);
}

/// There is one button, it pays for `seconds`, and then it is gone.
void expectToClaim(Browsing& game, int seconds) {
    ASSERT_EQ(game.findAll(purse).size(), 1);
    const double before = game.main().gold;
    game.choose(purse);
    EXPECT_EQ(game.main().gold, before + offlineGold({20, 0, monsterHitPoints(20, 1, 0)}, seconds));
    // The save keeps gold as text with six decimals, hence the tolerance.
    EXPECT_NEAR(std::stod(game.get(keys::goldStr)), game.main().gold, 1e-6);
    EXPECT_FALSE(game.find(purse));
}

TEST(OfflineGold, DependsOnTheStageTheStoryAndTheTimeAway) {
    // The braces hold stage, story and hit points, in the order expectToClaim fills them.
    const std::tuple<GoldSource, int, double> cases[] = {
        {{1, 0, 100}, 10, 3},       {{1, 2, 8000}, 1800, 900},      {{2, 2, 8100}, 1800, 270},
        {{40, 1, 1e6}, 3600, 9684}, {{55, 0, 1e6}, 3600, 604 * 15}, {{70, 0, 1e6}, 900, 369 * 3},
        {{71, 1, 8000}, 10, 100}};
    for (const auto& [source, seconds, gold] : cases)
        EXPECT_EQ(offlineGold(source, seconds), gold) << source.stage;
}

TEST(OfflineGold, AbsencesAddUpFromTenSecondsToAnHour) {
    Browsing game;
    game.setWave(20, 1);
    game.start();
    // Too short for a button, but not lost: 9 + 591 + 300 make the 900 seconds claimed below.
    stayAway(game, 9);
    EXPECT_FALSE(game.find(purse));
    stayAway(game, 591);
    stayAway(game, 300);
    expectToClaim(game, 900);

    stayAway(game, 3000);
    stayAway(game, 3000);
    // 6000 seconds away, of which an hour is paid.
    expectToClaim(game, 3600);
    // Gold from the button does not count towards the total earned.
    EXPECT_EQ(game.get(keys::totalGold), 0);
}

TEST(OfflineGold, WaitsThroughARestartAndAnotherScene) {
    const engine::TemporaryFolder folder;
    const Runner::Options options{folder.path()};
    {
        Browsing game(options);
        game.setWave(20, 1);
        game.start();
        stayAway(game, 600);
    }
    Browsing game(options);
    game.start().onEventView();
    EXPECT_TRUE(game.find(purse));
    game.wait(4);
    // A second main scene in the same game must find the button still unclaimed, and only once.
    director().runScene(GameScene::createScene);
    game.wait(0.1);
    expectToClaim(game, 600);
}

TEST(Campaign, GivesItsGiftOnce) {
    Browsing game;
    game.set(keys::campaignCheck, 0);
    EXPECT_EQ(game.enter().diaLabel->text(), "800");
    director().runScene(GameScene::createScene);
    EXPECT_EQ(game.get(keys::dia), 800);
    EXPECT_EQ(game.get(keys::orb), 165);
}

} // namespace
} // namespace vortanel
