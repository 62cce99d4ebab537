/*
 * Presses the level buttons of the hero, party and boost panels and compares row texts, button
 * pictures, saved levels and the remaining balance. Most starting states are written to the save
 * before the scene starts, since the scene takes its values from there. Several balances are
 * chosen to match prices exactly, so one wrong charge leaves a remainder or blocks a later
 * purchase.
 */
#include "tests/game/Browsing.h"

namespace vortanel {
namespace {

using Tab = Browsing::Tab;
using testing::ElementsAre;

// The order is level, effect, price, gain; the expected lists in this file rely on it.
std::vector<std::string> textsOf(const PanelRow& row) {
    return {row.level->text(), row.effect->text(), row.price->text(), row.gain->text()};
}

TEST(LevelUps, TheHeroPanelShowsAndSellsEachOfItsRows) {
    Browsing game;
    // The first price of each of the four rows, so the balance must end at exactly 0.
    game.setGold(10 + 750 + 965 + 965);
    GameScene& scene = game.startAt(Tab::Hero);
    EXPECT_THAT(textsOf(scene.heroRows[0]), ElementsAre("Lv.1", "TAP DMG / 40 DMG", "10", "+3 DMG"));
    EXPECT_THAT(textsOf(scene.heroRows[4]), ElementsAre("LOCKED", "DIA 0 / ORB 0", "", "LOCKED"));
    for (const auto& button : {scene.HeroBtn, scene.LightBtn, scene.FeverBtn, scene.SwatBtn}) {
        EXPECT_EQ(pictureOf(button), "cm_btn_coin.png");
        game.press(button);
    }
    EXPECT_THAT(textsOf(scene.heroRows[0]), ElementsAre("Lv.2", "TAP DMG / 46 DMG", "10", "+4 DMG"));
    EXPECT_THAT(textsOf(scene.heroRows[1]), ElementsAre("Lv.2", "TAP DMG x 2060% DMG", "1.12 K", "+ 60%"));
    EXPECT_THAT(textsOf(scene.heroRows[2]), ElementsAre("Lv.2", "FEVER TIME 20.3s", "1.86 K", "+ 0.3s"));
    EXPECT_THAT(textsOf(scene.heroRows[3]),
                ElementsAre("Lv.2", "TIME 20.4s (TAP DMG x 500% / 1s)", "1.86 K", "+ 0.4s"));
    EXPECT_EQ(game.get(keys::goldStr), "0.000000");
    EXPECT_EQ(game.get(keys::bestLevel), 2);

    // With nothing left, a second round must change neither the gold nor the count of level-up
    // sounds.
    for (const auto& button : {scene.HeroBtn, scene.LightBtn, scene.FeverBtn, scene.SwatBtn}) {
        EXPECT_EQ(pictureOf(button), "cm_btn_coin_no.png");
        game.press(button);
    }
    EXPECT_EQ(scene.gold, 0);
    EXPECT_EQ(game.played("se_levelup.wav"), 4);
}

TEST(LevelUps, APriceIsShownRoundedDownButChargedInFull) {
    Browsing game;
    game.set(keys::level, 2);
    game.set(keys::partyLevel[Warrior], 5);
    game.setWave(30, 1);
    // The second level shows a price of 10 but costs more than 10.5, so the button looks
    // affordable and the press buys nothing.
    game.setGold(10.5);
    GameScene& scene = game.startAt(Tab::Hero);
    EXPECT_EQ(pictureOf(scene.HeroBtn), "cm_btn_coin.png");
    game.press(scene.HeroBtn);
    EXPECT_EQ(game.get(keys::level), 2);

    game.openTab(Tab::Party);
    EXPECT_EQ(pictureOf(scene.Party01Btn), "cm_btn_coin_no.png");
    // The Warrior starts at 27 and rises by a tenth per level: 27 * 1.1^5 is 43.48, shown as 43.
    scene.gold = 43;
    // Gold set directly on the scene does not reach the button pictures until this call.
    scene.onGoldSave();
    EXPECT_EQ(pictureOf(scene.Party01Btn), "cm_btn_coin.png");
    game.press(scene.Party01Btn);
    EXPECT_EQ(game.get(keys::partyLevel[Warrior]), 5);
    EXPECT_EQ(scene.gold, 43);
}

TEST(LevelUps, TheFeverAndTheSoldierStopAtTheirLastLevel) {
    Browsing game;
    game.set(keys::feverLevel, 133);
    game.set(keys::swatLevel, 134);
    game.setGold(1e42);
    GameScene& scene = game.startAt(Tab::Hero);
    // Buys level 134, the last one, where the soldier already stands. The gold is noted
    // afterwards, so the presses in the loop must cost nothing.
    game.press(scene.FeverBtn);
    const double left = scene.gold;
    for (const auto& button : {scene.FeverBtn, scene.SwatBtn}) {
        game.press(button);
        EXPECT_EQ(pictureOf(button), "cm_btn_coin_no.png");
    }
    EXPECT_EQ(scene.gold, left);
    EXPECT_THAT(textsOf(scene.heroRows[2]), ElementsAre("Lv.MAX", "TIME:59.9s", "Lv.MAX", "--"));
    EXPECT_THAT(textsOf(scene.heroRows[3]), ElementsAre("Lv.MAX", "TIME:73.2s", "Lv.MAX", "--"));
    scene.onGoldSave();
    EXPECT_EQ(scene.FeverDMGLabel->text(), "TIME:60.0s");
}

TEST(LevelUps, EachHireRevealsTheNextAndEveryoneCanBeLevelled) {
    Browsing game;
    game.setWave(69, 1);
    game.set(keys::story, 2);
    game.setGold(1e28);
    GameScene& scene = game.startAt(Tab::Party);
    EXPECT_THAT(textsOf(scene.partyRowNodes[0]), ElementsAre("Lv.0", "0 DMG", "27", "+6 DMG"));
    EXPECT_THAT(textsOf(scene.partyRowNodes[1]), ElementsAre("Lv.0", "0 DMG", "220", "PARTY IN"));
    for (int member = 0; member < partySize; ++member) {
        SCOPED_TRACE(member);
        const PanelRow& row = scene.partyRowNodes[member];
        game.reach(*row.button);
        // Icons are numbered from 1, so member + 2 is the icon of the next member, who must stay
        // hidden until this one is hired.
        EXPECT_FALSE(game.find(fmt::format("icon_party{:02}.png", member + 2)));
        EXPECT_EQ(row.tenButton->opacity(), 0);
        EXPECT_EQ(scene.partyPlayers[member]->opacity(), 0);
        game.press(row.button);
        EXPECT_EQ(row.tenButton->opacity(), 255);
        EXPECT_EQ(scene.partyPlayers[member]->opacity(), 255);
        game.press(row.tenButton);
        // One level from the hire and ten from the second button.
        EXPECT_EQ(game.get(keys::partyLevel[member]), 11);
    }
    EXPECT_THAT(textsOf(scene.partyRowNodes[0]), ElementsAre("Lv.11", "156 DMG / 2.0s", "77", "+16 DMG"));
    EXPECT_FALSE(game.find("icon_unknown.png"));
}

TEST(LevelUps, TheHiddenTenButtonHiresAndBuysWhatTheGoldAllowsWithOneFanfare) {
    Browsing game;
    game.setGold(100);
    GameScene& scene = game.startAt(Tab::Party);
    // Not yet visible, as nobody is hired, but it takes the press. It buys 27 + 29.70 + 32.67 =
    // 89.37 and stops at 35.94, which the remaining 10.63 cannot pay.
    game.press(scene.Party01_10Btn);
    EXPECT_EQ(game.get(keys::partyLevel[Warrior]), 3);
    EXPECT_EQ(scene.partyRowNodes[Warrior].level->text(), "Lv.3");
    EXPECT_EQ(game.get(keys::goldStr), "10.630000");
    EXPECT_EQ(game.played("se_levelup.wav"), 1);
    // The Warrior strikes every two seconds, so three are enough to see that the hire also fights.
    EXPECT_TRUE(game.waitUntil([&] { return scene.monsterHp[0].hp < scene.monsterHp[0].hpMax; }, 3));
}

TEST(LevelUps, AHeldButtonRepeatsAfterASecondUntilItIsLeftInAnyWay) {
    Browsing game;
    game.setGold(1e9);
    GameScene& scene = game.startAt(Tab::Hero);
    // Holds the hero button for 1.45 seconds, ends the hold with `leave` and returns the levels
    // gained. The two seconds afterwards would expose a repeat that goes on.
    const auto levelsAfter = [&](const std::function<void(Vec2)>& leave) {
        const int before = game.get(keys::level);
        const Vec2 button = game.reach(*scene.HeroBtn);
        game.down(button);
        game.wait(0.95);
        EXPECT_EQ(game.get(keys::level), before);
        game.wait(0.5);
        leave(button);
        game.wait(2);
        return game.get(keys::level) - before;
    };
    // Five repeats fall between 1 and 1.45 seconds. Letting go on the button buys once more; the
    // other ways of leaving do not.
    EXPECT_EQ(levelsAfter([&](Vec2 button) { game.up(button); }), 6);
    EXPECT_EQ(levelsAfter([&](Vec2 button) { game.up(button - Vec2{400, 0}); }), 5);
    EXPECT_EQ(levelsAfter([&](Vec2 button) { game.move(button - Vec2{0, 20}), game.up(button); }), 5);
    // Keep this case last: the first finger is never lifted, and the tap leads to another tab.
    EXPECT_EQ(levelsAfter([&](Vec2) {
                  for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) // With a second finger.
                      director().touch(phase, game.centerOf(*scene.ShopBtnImg), 1);
              }),
              5);
}

TEST(LevelUps, ASparkleLeavesNothingOnItsIcon) {
    Browsing game;
    game.setGold(10);
    GameScene& scene = game.startAt(Tab::Hero);
    game.press(scene.HeroBtn);
    game.wait(0.2);
    // The one child is the sparkle itself, which has to remove itself when it is over.
    EXPECT_EQ(scene.HeroImg->children().size(), 1);
    game.wait(3);
    EXPECT_THAT(scene.HeroImg->children(), testing::IsEmpty());
}

TEST(LevelUps, EveryBoostIsLevelledWithDiaWhileItLasts) {
    Browsing game;
    for (const auto& level : keys::boostLevel)
        game.set(level, 1);
    // The sum of the prices at level 1, 5 + 6 + 5 + 7 + 8 + 13 + 3 + 5 + 10 + 4 + 11 + 30 + 28.
    // Any wrong price leaves DIA over or stops a later purchase.
    game.set(keys::dia, 135); // The second level of each.
    GameScene& scene = game.startAt(Tab::Boost);
    for (int item = 0; item < boostCount; ++item) {
        EXPECT_EQ(pictureOf(scene.boostBuyBtns[item]), "cm_btn_dia.png") << item;
        game.press(scene.boostBuyBtns[item]);
        EXPECT_EQ(game.get(keys::boostLevel[item]), 2) << item;
    }
    // The balance is 0 by now, so this press must leave the row at level 2.
    game.press(scene.boostBuyBtns.back());
    EXPECT_EQ(pictureOf(scene.boostBuyBtns.back()), "cm_btn_dia_no.png");
    EXPECT_THAT(textsOf(scene.boostRowNodes.back()),
                ElementsAre("Lv.2", "DROP GOLD +15.0%, PRESTIGE DIA +17.0%", "39", "+7.5%, +8.5%"));
    EXPECT_EQ(scene.diaLabel->text(), "0");
    EXPECT_EQ(scene.boostSummaryLeft->text(), "+131.0%\n+102.0%\n+30.0%");
    // Chance and critical damage include what a player has without boosts, 5 % and 600 %; the
    // other totals start at 0.
    EXPECT_EQ(scene.boostSummaryRight->text(), "+5.8%\n+622.0%\n+30.0%");
    EXPECT_EQ(scene.tapDamage, 40 * 2.31);
    EXPECT_EQ(scene.partyDamage[Warrior], 60 * 2.02);
}

} // namespace
} // namespace vortanel
