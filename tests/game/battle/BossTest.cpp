/*
 * Plays the boss fights from the announcement to the episode that follows, checking times, hit
 * points, rewards and the saved wave. The parameterised tests put each boss of a table through
 * being beaten, running out of time and being fled; the last two share one check, since both send
 * the player back to the stage's first wave. Hades at stage 70 has tests of his own because he
 * heals when time runs out and rises in a second form.
 */
#include "Classes/game/battle/Rules.h"
#include "Classes/story/EpisodeScene.h"
#include "tests/game/battle/Fighting.h"

#include <fmt/format.h>

namespace vortanel {
namespace {

struct BossCase {
    int stage;
    const char* animation;
    // Multiplies the hit points that monsterHitPoints gives for wave 10 of the stage.
    double hpFactor;
    int episode;
    double seconds = 60;
    const char* music = "bgm_boss.mp3";
};

class EachBoss : public testing::TestWithParam<BossCase> {
protected:
    // Shared by the two ways of losing a boss. Gold must still be 0, which holds because these
    // tests start at the boss and have earned nothing before. The sound is counted first, while
    // the boss's departure is fresh, and the music must have changed back from the boss's to the
    // stage's own.
    void expectTheStageToStartAgain() {
        EXPECT_EQ(game.played("seBossEscape.mp3"), 1);
        game.waitForGate();
        EXPECT_EQ(game.savedWave(), std::pair(boss.stage, 1));
        EXPECT_EQ(game.living(), 12);
        EXPECT_EQ(game.main().gold, 0);
        EXPECT_TRUE(game.main().bossLayer->isRemoved());
        EXPECT_FALSE(game.find(Fighting::escapeButton) || game.find("bossTimeBase.png"));
        EXPECT_EQ(game.music(), bandOf(boss.stage).music);
    }

    const BossCase& boss = GetParam();
    Fighting game;
};

TEST_P(EachBoss, FollowsTheNinthWaveAndLeadsToItsEpisodeWhenBeaten) {
    GameScene& scene = game.startAt(boss.stage, 9);
    game.killWave();
    EXPECT_NEAR(game.secondsUntilGate(), 4.1, Fighting::frames);
    EXPECT_EQ(game.music(), boss.music);
    EXPECT_EQ(scene.bossPlayer->animation(), std::string(boss.animation) + "/stance");
    const double hitPoints = monsterHitPoints(boss.stage, 10, 0);
    EXPECT_EQ(scene.bossHp, hitPoints * boss.hpFactor);

    game.strike(scene.bossHp / 4);
    EXPECT_FLOAT_EQ(scene.bossHpBar->scale().x, 0.75f);
    // The ninth wave has already paid out, so the boss's reward is measured as a difference from
    // here.
    const double gold = scene.gold;
    game.killBoss();
    EXPECT_NEAR(game.secondsUntil([&] { return scene.gold > gold; }), 3.45, Fighting::frames);
    EXPECT_EQ(scene.gold, gold + killGold({boss.stage, 0, hitPoints}, 0));
    // Twelve from the ninth wave and the boss himself.
    EXPECT_EQ(game.get(keys::killMonster), 13);

    EXPECT_NEAR(game.secondsUntil([&] { return game.get(keys::stage) != boss.stage; }), 3, Fighting::frames);
    // Beating the boss of stage 37 leads straight to wave 10 of stage 38, which is the next boss;
    // the other stages in the table are followed by a first wave.
    EXPECT_EQ(game.savedWave(), std::pair(boss.stage + 1, boss.stage == 37 ? 10 : 1));
    EXPECT_EQ(game.get(keys::episodeNo), boss.episode);
    EXPECT_EQ(game.get(keys::episodePlay), 1) << "or closing the game now would skip the episode";
    game.secondsUntil([&] { return game.scene<EpisodeScene>() != nullptr; });
    EXPECT_EQ(game.missing(), std::set<std::string>{});
}

TEST_P(EachBoss, LeavesWhenItsTimeIsUp) {
    GameScene& scene = game.startAt(boss.stage, 10);
    // For a boss with 60 seconds this accepts 59.98 to 60.12.
    EXPECT_NEAR(game.secondsUntil([&] { return !scene.isGateOpen(); }), boss.seconds + 0.05, 0.07);
    expectTheStageToStartAgain();
}

TEST_P(EachBoss, CanBeFled) {
    GameScene& scene = game.startAt(boss.stage, 10);
    game.tap(Fighting::escapeButton);
    game.wait(0.5);
    game.tap(Playing::yes);
    EXPECT_LT(game.secondsUntil([&] { return !scene.isGateOpen(); }), 0.12);
    expectTheStageToStartAgain();
}

// Stage 38 alone departs from the default time and music. The episodes run from 1 to 12 in stage
// order; 13 belongs to Hades.
constexpr BossCase bosses[] = {
    {2, "zombie_boss01", 20, 1},    {5, "zombie_boss02", 30, 2},
    {9, "zombie_boss03", 45, 3},    {13, "zombie_boss04", 65, 4},
    {18, "zombie_boss05", 90, 5},   {23, "zombie_boss06", 90, 6},
    {28, "zombie_boss01", 90, 7},   {32, "zombie_boss07", 120, 8},
    {37, "zombie_boss08", 150, 9},  {38, "zombieIssac", 160, 10, 99, "bgmIsaac.mp3"},
    {54, "zombie_boss09", 150, 11}, {69, "zombie_boss06", 80, 12}};

// The stage serves as the test's name, so no stage may appear twice in the table.
INSTANTIATE_TEST_SUITE_P(Bosses, EachBoss, testing::ValuesIn(bosses),
                         [](const auto& test) { return "Stage" + std::to_string(test.param.stage); });

TEST(Boss, SquatAndTallOnesCarryTheirMeterLowerAndTakeTheirBlowsWhereTheyStand) {
    const struct {
        int stage;
        /// In layout units above the top of the boss's box; none for under its feet.
        std::optional<float> meterAboveTop;
        Vec2 hitPoint;
    } bosses[] = {
        {2, 1, units(4, 5)}, {32, -3, units(3, 6)}, {37, -5.5f, units(4, 5)}, {69, {}, units(4, 5)}};
    for (const auto& boss : bosses) {
        SCOPED_TRACE(boss.stage);
        Fighting game;
        const GameScene& scene = game.startAt(boss.stage, 10);
        const float top = scene.bossLayer->size().height;
        EXPECT_FLOAT_EQ(scene.bossHpBarBase->position().y,
                        boss.meterAboveTop ? top + *boss.meterAboveTop * u : 0);
        EXPECT_EQ(scene.bossHpBar->position().y, scene.bossHpBarBase->position().y);
        // Taken relative to the boss's layer, so that the expected point does not depend on where
        // he stands. The subtraction costs some precision, hence the tolerance.
        const Vec2 hitPoint = scene.bossPos() - scene.bossLayer->position();
        EXPECT_NEAR(hitPoint.x, boss.hitPoint.x, 1e-3);
        EXPECT_NEAR(hitPoint.y, boss.hitPoint.y, 1e-3);
    }
}

TEST(Boss, TheQuestionStopsTheClockUntilItIsAnswered) {
    Fighting game;
    GameScene& scene = game.startAt(2, 10);
    // A fixed number on purpose of comparison: the tests of each boss compute their expectation
    // with monsterHitPoints itself, and would follow along if its formula changed.
    EXPECT_EQ(scene.bossHp, 13019.511252387094);
    game.tap(Fighting::escapeButton);
    game.wait(30);
    EXPECT_TRUE(game.showsText("Do you run away from the Enemy?"));
    // Half a minute has passed, yet just about 0.2 s has gone from the 60. After the answer the
    // clock runs on from there, and 10 s later 49.8 is shown as 50.
    EXPECT_NEAR(scene.bossTimeLeft, 59.8, 0.11);
    game.tap(Playing::no);
    game.wait(10);
    EXPECT_NEAR(scene.bossTimeLeft, 49.8, 0.11);
    EXPECT_TRUE(game.find("50"));
}

// Only the boss whom the game runs back from is named, and so in every language.
TEST(Boss, TheLastOneAloneIsAskedAboutByName) {
    using enum engine::Language;
    const struct {
        int stage, wave;
        engine::Language language;
        const char* question;
    } cases[] = {{2, 10, English, "Do you run away from the Enemy?"},
                 {38, 10, Japanese, "ボスから逃走しますか？"},
                 {69, 10, Chinese, "你确定你要运行从敌人了吗?"},
                 {70, 1, English, "Do you run away from Hades?"},
                 {70, 1, Japanese, "ハーデスから逃走して少し前のステージから再スタートしますか？"},
                 {70, 1, Chinese, "你确定你要运行从敌人了吗?"}};
    for (const auto& [stage, wave, language, question] : cases) {
        SCOPED_TRACE(question);
        Fighting game({.language = language});
        game.startAt(stage, wave);
        game.tap(Fighting::escapeButton);
        game.wait(0.15);
        EXPECT_TRUE(game.showsText(question));
    }
}

TEST(Boss, IsAnnouncedWithAnAlarmAndRedFlashesExceptHades) {
    for (const auto& [stage, wave, title] : {std::tuple{2, 10, "BOSS BATTLE"}, {70, 1, "FINAL BATTLE"}}) {
        SCOPED_TRACE(stage);
        Fighting game;
        game.setWave(stage, wave);
        // The announcement plays before the gate opens, so the test stops in the first frame;
        // start would run past it.
        GameScene& scene = game.enter();
        game.takeEvents();
        game.wait(2.1);
        EXPECT_TRUE(game.showsText(title));
        EXPECT_TRUE(game.showsText("You must kill Boss zombie within the time limit!!"));
        EXPECT_EQ(game.played("seBossAlert.mp3"), stage == 70 ? 0 : 1);
        // The flash is recognised among the stage's children by its z and colour together.
        const auto isRed = [](const Ref<Node>& node) {
            return node->z() == 99990 && node->color() == Color{204, 0, 0};
        };
        EXPECT_EQ(std::ranges::count_if(scene.StageBg->children(), isRed), stage == 70 ? 0 : 1);
        game.wait(1);
        EXPECT_EQ(std::ranges::count_if(scene.StageBg->children(), isRed), 0) << "three flashes in 0.9 s";
    }
}

TEST(Hades, HealsWhenTheTimeIsUp) {
    Fighting game;
    GameScene& scene = game.startAt(70, 1);
    game.strike(scene.bossHp / 2);
    EXPECT_NEAR(game.secondsUntil([&] { return scene.bossHp == scene.bossHpMax; }), 99, 0.15);
    EXPECT_EQ(game.played("se_cure.mp3"), 1);
    EXPECT_EQ(scene.bossHpBar->scale().x, 1);
    // The clock has begun again at 99 with the healing, so 9 s later it stands at 90.
    game.wait(9);
    EXPECT_NEAR(scene.bossTimeLeft, 90, 0.11);
}

TEST(Hades, RisesAgainTwiceAsStrongWithNoMeterAndThenEndsTheStory) {
    Fighting game;
    GameScene& scene = game.startAt(70, 1, Playing::Soldier::Shooting);
    const double firstForm = monsterHitPoints(70, 1, 0) * 160;
    EXPECT_EQ(scene.bossHpMax, firstForm);
    game.killBoss();
    scene.tapDamage = 1;
    EXPECT_NEAR(game.secondsUntilGate(), 3.92 + 3.5, Fighting::frames);
    EXPECT_EQ(scene.bossHp, 2 * firstForm);
    // The fall of the first form pays nothing.
    EXPECT_EQ(scene.gold, 0);
    EXPECT_TRUE(game.find("zombie_bossLast02/stance") && game.find("WAVE_02/??") && game.find("99"));
    EXPECT_TRUE(game.find(Fighting::escapeButton));

    // Drops the shots heard so far, so that the five counted below belong to one second of the
    // second form and show that the soldier goes on shooting.
    game.takeEvents();
    game.strike(1);
    game.wait(1);
    EXPECT_EQ(game.played("se_gun01.mp3"), 5);
    EXPECT_FALSE(game.find("zombieBoss_hpMater.png") || game.find("zombieBoss_hpMaterBase.png"));

    game.killBoss();
    game.secondsUntil([&] { return game.scene<EpisodeScene>() != nullptr; });
    EXPECT_EQ(game.get(keys::episodeNo), 13);
    // The wave number counts his forms: 1 and 2 are the two fights, and 3 means that both are won.
    EXPECT_EQ(game.savedWave(), std::pair(70, 3));
    EXPECT_EQ(game.missing(), std::set<std::string>{});
}

TEST(Hades, IsFoughtFromHisFirstFormAfterARestart) {
    // The stage's zoom, second by second, and what is heard until he can be hit, from a game left at a form.
    const auto restartAt = [](int wave) {
        Fighting game;
        game.setWave(70, wave);
        GameScene& scene = game.enter();
        std::vector<float> zoom;
        // Samples before each wait, so the first value is from the scene's first frame and the
        // eighth from 7 s later.
        for (int second = 0; second < 8; ++second, game.wait(1))
            zoom.push_back(scene.StageBg->scale().x);
        game.waitForGate();
        EXPECT_EQ(game.savedWave(), std::pair(70, 1));
        EXPECT_EQ(scene.bossAnimName, "zombie_bossLast01");
        std::vector<std::string> heard;
        for (const TimedEvent& event : game.takeEvents())
            heard.push_back(
                fmt::format("{} {} at {:.3f}", static_cast<int>(event.kind), event.name, event.time));
        return std::pair(zoom, heard);
    };
    const auto firstForm = restartAt(1);
    EXPECT_GT(firstForm.first.front(), 2) << "the stage zooms in on him";
    EXPECT_EQ(firstForm.first.back(), 1);
    EXPECT_EQ(restartAt(2), firstForm);
}

} // namespace
} // namespace vortanel
