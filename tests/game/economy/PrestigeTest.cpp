/*
 * Takes a hero through prestige: the button on the hero tab, the choice of a route for later
 * stories, the question, the long animation and the new run. The helpers prepare a run of known
 * worth and check the save after it. Accepting saves the reward and the fresh run at once, while
 * the screen shows the old run until a flash more than six seconds later. Many tests act in that
 * gap, or while a window is open.
 */
#include "engine/core/TemporaryFolder.h"
#include "tests/game/Browsing.h"

namespace vortanel {
namespace {

/// Worth 410 + 8 DIA and 150 ORB.
void setRipeRun(Browsing& game, int story = 0) {
    game.set(keys::story, story);
    game.set(keys::level, 100);
    game.set(keys::partyLevel[Warrior], 10);
    // The skill level must survive a prestige, while the monster state below must be cleared; both
    // are set to values that show the difference.
    game.set(keys::lightningLevel, 7);
    game.set(keys::monsterState[3], 1);
    game.setWave(30, 4);
    game.setGold(5000);
}

void askForPrestige(Browsing& game) {
    game.openTab(Browsing::Tab::Hero);
    game.press(game.main().prestigeBtn);
    game.wait(0.3);
}

GameScene& askDuringBossFight(Browsing& game) {
    setRipeRun(game);
    // Replaces the wave from setRipeRun, and must do so before the start for the scene to open on
    // the boss.
    game.setWave(32, 10);
    game.start();
    askForPrestige(game);
    return game.main();
}

void chooseRoute(Browsing& game, int story) {
    // 'A' + story is an int, so without `:c` the text would hold the number 65 instead of a
    // letter.
    game.choose(fmt::format("STORY {:c}", 'A' + story));
}

// The totals equal the balances because the runs used here start with neither DIA nor orbs. The
// defaults are the reward of setRipeRun without a route bonus.
void expectNewRunSaved(const Browsing& game, float dia = 418, int orbs = 150) {
    EXPECT_EQ(std::pair(game.get(keys::dia), game.get(keys::totalDia)), std::pair(dia, dia));
    EXPECT_EQ(std::pair(game.get(keys::orb), game.get(keys::totalOrb)), std::pair(orbs, orbs));
    for (const auto& key : {keys::prestageTimes, keys::level, keys::stage, keys::stageMonster})
        EXPECT_EQ(game.get(key), 1);
    EXPECT_EQ(game.get(keys::partyLevel[Warrior]), 0);
    EXPECT_EQ(game.get(keys::monsterState[3]), 0);
    EXPECT_EQ(std::stod(game.get(keys::goldStr)), 0);
    EXPECT_EQ(game.get(keys::lightningLevel), 7);
}

TEST(Prestige, OpensAtLevel100AndCountsTheTimes) {
    Browsing game;
    game.set(keys::level, 99);
    game.setWave(10, 1);
    GameScene& scene = game.start();
    askForPrestige(game);
    EXPECT_FALSE(game.find("Prestige?"));

    game.set(keys::level, 100);
    for (int done = 0; const char* text : {"1st Time", "2nd Time", "3rd Time", "4st Time"}) {
        game.set(keys::prestageTimes, done++);
        // The row is written when the tab opens, so each change to the save needs this before the
        // label is read.
        game.openTab(Browsing::Tab::Hero);
        EXPECT_EQ(scene.PreLvLabel->text(), text);
    }
    // No party member has a level here, so the 8 DIA that a ripe run adds are absent; stage 10
    // gives 50 orbs against 150 at stage 30.
    EXPECT_EQ(scene.PreDMGLabel->text(), "DIA 410 / ORB 50");
    EXPECT_EQ(game.get(keys::getPrestigeLevelDia), 410);
    EXPECT_EQ(game.get(keys::getPrestigeOrb), 50);
}

// Only English and Chinese count with ordinals.
TEST(Prestige, TheRowReadsInEachLanguage) {
    using enum engine::Language;
    const struct {
        engine::Language language;
        std::array<const char*, 4> texts; // Locked, then after 0 and 3 prestiges, and the reward.
    } languages[] = {
        {Chinese, {"勇士的等级达到100以上可转生", "1st Time", "4st Time", "钻石 410 / 宝珠 50"}},
        {Japanese, {"勇者レベル100到達後に使用可能", "1回目", "4回目", "ダイヤ 410 / オーブ 50"}},
    };
    for (const auto& [language, texts] : languages) {
        Browsing game({.language = language});
        game.set(keys::level, 99);
        game.setWave(10, 1);
        const GameScene& scene = game.startAt(Browsing::Tab::Hero);
        // The texts are gathered in the order of the table: locked at level 99, two counts, then
        // the reward.
        std::vector<std::string> shown{scene.PreLvLabel->text()};
        game.set(keys::level, 100);
        for (const int done : {0, 3}) {
            game.set(keys::prestageTimes, done);
            game.openTab(Browsing::Tab::Hero);
            shown.push_back(scene.PreLvLabel->text());
        }
        shown.push_back(scene.PreDMGLabel->text());
        EXPECT_THAT(shown, testing::ElementsAreArray(texts));
    }
}

TEST(Prestige, EveryRoutePaysItsBonusAndStartsItsStory) {
    const struct {
        int from, to;
        float dia;
        int orbs;
    } routes[] = {{0, 0, 418, 150},  {1, 0, 1045, 300}, {1, 1, 418, 150},
                  {2, 0, 2090, 450}, {2, 1, 1045, 300}, {2, 2, 418, 150}};
    for (const auto& [from, to, dia, orbs] : routes) {
        SCOPED_TRACE(fmt::format("{} to {}", from, to));
        Browsing game;
        setRipeRun(game, from);
        game.start();
        askForPrestige(game);
        // The first story has nowhere to go back to, so its question comes without a choice of
        // routes.
        if (from > 0) {
            EXPECT_EQ(game.findAll(game.longButton).size(), from + 1);
            chooseRoute(game, to);
        }
        EXPECT_TRUE(game.find(std::to_string(orbs)));
        game.tap(game.yes);
        game.wait(9);
        EXPECT_TRUE(game.canFight());
        expectNewRunSaved(game, dia, orbs);
        EXPECT_EQ(game.get(keys::story), to);
    }
}

TEST(Prestige, ABonusThatWasDeclinedIsNotKept) {
    Browsing game;
    setRipeRun(game, 2);
    game.start();
    askForPrestige(game);
    game.choose(game.close);
    askForPrestige(game);
    // This route would pay 450 orbs. After the refusal the scene must be back at the plain 150, or
    // the next choice would start from a raised reward.
    chooseRoute(game, 0);
    game.choose(game.no);
    EXPECT_EQ(game.main().prestigeOrb, 150);
    EXPECT_EQ(game.get(keys::prestageTimes), 0);

    askForPrestige(game);
    chooseRoute(game, 2);
    game.tap(game.yes);
    // Checked with no wait after the tap: the save already holds the new run.
    expectNewRunSaved(game);
    EXPECT_EQ(game.get(keys::story), 2);
}

TEST(Prestige, TheScreenKeepsTheOldRunUntilTheFlashAndTheBossGoesWithIt) {
    Browsing game;
    GameScene& scene = askDuringBossFight(game);
    game.tap(game.yes);
    // Just short of the flash, which falls within the next 0.2 seconds. Until then the old stage,
    // gold and party stay, and other buttons are dead.
    game.wait(6.5);
    game.tap("cm_settingBtn.png");
    EXPECT_FALSE(game.find("setting_window.png"));
    EXPECT_EQ(pictureOf(scene.StageBg), "stage_08.png");
    EXPECT_EQ(scene.goldLabel->text(), "5.00 K");
    EXPECT_EQ(scene.Party01Player->opacity(), 255);

    game.wait(0.2);
    EXPECT_EQ(pictureOf(scene.StageBg), "stage_01.png");
    EXPECT_EQ(scene.goldLabel->text(), "0");
    EXPECT_EQ(scene.Party01Player->opacity(), 0);
    EXPECT_EQ(scene.tapDamage, 40);

    // Time for anything left of the old boss fight to act, such as its escape with the sound that
    // goes with it.
    game.wait(70);
    EXPECT_FALSE(scene.bossFight);
    EXPECT_FALSE(game.find("info_escape_btn2.png"));
    EXPECT_EQ(game.played("seBossEscape.mp3"), 0);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(game.canFight());
}

TEST(Prestige, ABossThatDiesBehindTheQuestionDoesNotAdvanceTheNewRun) {
    Browsing game;
    GameScene& scene = askDuringBossFight(game);
    // Kills the boss while the question is open, with the same call that handles damage to it.
    scene.bossHp = 0;
    scene.onDamageBossHerasu();
    game.wait(2);
    game.tap(game.yes);
    game.wait(15);
    ASSERT_TRUE(game.isInMain());
    EXPECT_TRUE(game.canFight());
    // 160 orbs are 5 for each of 32 stages, so the death adds no stage to the reward, and the new
    // run still begins at stage 1.
    expectNewRunSaved(game, 418, 160);
}

// The closed menu waits below the screen, where a window's shield does not reach; the desktop drops such
// touches, but another host may pass them on.
TEST(Prestige, OpensOneWindowAtATimeWhateverTouchesTheButton) {
    Browsing game;
    setRipeRun(game, 2);
    game.start();
    game.openTab(Browsing::Tab::Hero);
    game.reach(*game.main().prestigeBtn);
    game.choose("cm_menuBtn.png");
    const Vec2 below = Browsing::centerOf(*game.main().prestigeBtn);
    // The test is only meaningful if the button really lies below the screen.
    ASSERT_LT(below.y, 0);
    game.tap(below);
    game.tap(below);
    game.wait(0.3);
    EXPECT_EQ(game.findAll("prestage_alertWindow2.png").size(), 1);
}

// However the story came to change under an open window, its buttons read no bonus beyond the table.
TEST(Prestige, ARouteLaterThanTheStoryIsRefused) {
    Browsing game;
    setRipeRun(game, 2);
    game.start();
    askForPrestige(game);
    // From here route 2 would lie ahead of the story, a step of minus two. No question may open,
    // and the reward and the chosen story stay as they were.
    game.set(keys::story, 0);
    chooseRoute(game, 2);
    EXPECT_FALSE(game.find("alertWindow_prestage.png"));
    EXPECT_EQ(game.main().prestigeOrb, 150);
    EXPECT_EQ(game.main().prestigeStoryChoice, 0);
}

// A save is made of whole frames, so these are all the states that a killed game can leave behind.
TEST(Prestige, NoFrameHoldsTheRewardTogetherWithTheOldRun) {
    Browsing game;
    setRipeRun(game);
    game.start(Playing::Soldier::Shooting);
    askForPrestige(game);
    EXPECT_EQ(game.get(keys::dia), 0);
    game.tap(game.yes);
    // The first check comes before any frame has passed, then one follows per frame for nine
    // seconds. HasFailure ends the loop at the first bad frame, which saves hundreds of repeated
    // messages.
    for (int frame = 0; frame < 9 * 60 && !HasFailure(); ++frame, game.wait(1.0 / 60))
        expectNewRunSaved(game);
}

TEST(Prestige, AGameClosedBeforeTheFlashStartsAgainInTheNewRun) {
    const engine::TemporaryFolder folder;
    {
        Browsing game({folder.path()});
        setRipeRun(game);
        game.start();
        askForPrestige(game);
        game.choose(game.yes);
    }
    Browsing game({folder.path()});
    EXPECT_EQ(game.start().gold, 0);
    expectNewRunSaved(game);
}

} // namespace
} // namespace vortanel
