/*
 * Plays gacha draws through the boost tab and checks when orbs are taken, when the prize is saved
 * and what the screen shows. A draw costs 50 orbs, and payment and prize must arrive in the same
 * moment, well after the question is answered.
 */
#include "tests/game/Browsing.h"

namespace vortanel {
namespace {

constexpr std::string_view gacha = "boost_gachaBtn.png";

TEST(Gacha, SpendsNothingWhenDeclinedOrShortOfOrbs) {
    Browsing game;
    game.set(keys::orb, 50);
    game.startAt(Browsing::Tab::Boost);
    game.choose(gacha);
    game.choose(game.no);
    game.wait(5);
    EXPECT_EQ(game.get(keys::orb), 50);

    game.set(keys::orb, 49);
    game.choose(gacha);
    EXPECT_TRUE(game.find("Not enough orb."));
    game.choose(game.ok);
    // Longer than a whole draw takes, so a late payment would show.
    game.wait(5);
    EXPECT_EQ(game.get(keys::orb), 49);
    EXPECT_EQ(game.played("se_gacha01.mp3"), 0);
}

TEST(Gacha, ADrawIsPaidWithItsPrizeWhichIsNewOnlyOnce) {
    Browsing game;
    game.set(keys::orb, 100);
    GameScene& scene = game.startAt(Browsing::Tab::Boost);
    const auto isBallOut = [&] { return game.centerOf(*scene.gachaBall).x < 200; };
    for (int level = 1; const char* badge : {"NEW!!", "Lv Up!!"}) {
        const int orbs = game.get(keys::orb);
        game.choose(gacha);
        game.tap(game.yes);
        game.wait(2.35);
        // A tap while the draw is running must not ask again.
        game.tap(gacha);
        EXPECT_FALSE(game.find(game.yes));
        EXPECT_EQ(game.get(keys::orb), orbs);
        EXPECT_FALSE(isBallOut());

        // 85 lies in the 15 of 100 that give a gold ball, and 6 picks item 11 among its prizes.
        game.queueRolls({85, 6});
        game.wait(0.1);
        EXPECT_EQ(game.get(keys::orb), orbs - 50);
        EXPECT_EQ(game.get(keys::boostLevel[11]), level);
        game.wait(1.4);
        EXPECT_TRUE(isBallOut());
        EXPECT_EQ(pictureOf(scene.gachaBall), "gachaBall_gold.png");

        game.wait(0.5);
        for (const char* shown :
             {badge, "SUPER RARE", "icon_boost12.png", "[GREAT BANGLE]", "increase all DMG, critical DMG"})
            EXPECT_TRUE(game.find(shown)) << shown;
        // 18 % per level on the 40 of a new hero: 47.2, then 54.4. Only here does the level move
        // on for the next round.
        EXPECT_EQ(scene.tapDamage, 40 * ((18. * level++ + 100) / 100));
        game.choose(game.ok);
    }
    EXPECT_EQ(scene.orbLabel->text(), "0");
    game.reach(*scene.boostBuyBtns[11]);
    EXPECT_TRUE(game.find("GREAT BANGLE"));
    EXPECT_FALSE(game.find("LUCKY CUP"));
}

} // namespace
} // namespace vortanel
