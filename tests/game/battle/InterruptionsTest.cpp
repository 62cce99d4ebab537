/*
 * Cuts fights short with a retreat, a prestige, a window or a critical flash at awkward moments
 * and checks that nothing of the old fight carries on. Retreats and prestiges end in
 * expectAFreshWave, which times the next gate and then looks for leftovers of the boss, the shield
 * and the music. The remaining tests let two effects that hold the shield, the time scale or the
 * background overlap, and check that neither undoes the other too early.
 */
#include "tests/game/battle/Fighting.h"

namespace vortanel {
namespace {

/// Waits out a retreat or a prestige: nothing may be attackable before the wave that it leads to.
void expectAFreshWave(Fighting& game, int stage, double seconds) {
    // The seconds count from this call, so it has to follow the retreat or prestige at once.
    GameScene& scene = game.main();
    EXPECT_NEAR(game.secondsUntilGate(), seconds, Fighting::frames);
    // Gives anything the old fight had still scheduled the time to show itself; a late callback
    // could change the wave, the music or the shield.
    game.wait(15);
    ASSERT_TRUE(game.isInMain());
    EXPECT_EQ(game.savedWave(), std::pair(stage, 1));
    EXPECT_EQ(game.get(keys::episodePlay), 0);
    EXPECT_EQ(game.music(), bandOf(stage).music);
    EXPECT_TRUE(game.find(bandOf(stage).picture));
    EXPECT_FALSE(scene.bossFight || game.isShielded());
    EXPECT_FALSE(game.find(Fighting::escapeButton) || game.find("bossTimeBase.png"));
    EXPECT_TRUE(!scene.bossLayer || scene.bossLayer->isRemoved());
    // A boss clock that was still running would lose time during the next second.
    const float timeLeft = scene.bossTimeLeft;
    game.wait(1);
    EXPECT_EQ(scene.bossTimeLeft, timeLeft);
    EXPECT_EQ(game.living(), 12);
}

void retreat(Fighting& game) {
    game.tap(Fighting::escapeButton);
    // The question needs a moment to open before its button can be tapped.
    game.wait(0.15);
    game.tap(Playing::yes);
}

// The 1.85 s are the usual gap between a cleared wave and the next open gate; the rest is the way
// out. A retreat thus takes 6.75 s and a prestige 10.45 s.
constexpr double retreatSeconds = 4.9 + 1.85, prestigeSeconds = 8.6 + 1.85;

TEST(Interruptions, ARetreatEndsTheFightDuringTheEntranceOrAfterIt) {
    // The moments count from entering the scene. The retreat leads from stage 70 back to stage 68,
    // wave 1, whichever of them it comes at.
    for (const double seconds : {3.05, 3.5, 6.0}) {
        SCOPED_TRACE(seconds);
        Fighting game;
        game.setWave(70, 1);
        game.enter();
        game.wait(seconds);
        retreat(game);
        expectAFreshWave(game, 68, retreatSeconds);
    }
}

TEST(Interruptions, APrestigeEndsWhateverTheFightHadStillToDo) {
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in the table.
    const auto nothing = [](Fighting&) {};
    const auto killWave = [](Fighting& game) { game.waitForGate(), game.killWave(); };
    const auto killBoss = [](Fighting& game) { game.waitForGate(), game.killBoss(); };
    const auto timeOut = [](Fighting& game) { game.waitForGate(), game.main().bossTimeLeft = 0; };
    const struct {
        const char* moment;
        int stage, wave;
        void (*play)(Fighting&);
        // Counted from the end of play, which for nothing is the entry into the scene and for the
        // others the kill or the expired clock.
        double secondsLater;
    } cases[] = {{"first wave awaited", 5, 1, nothing, 0.5}, {"wave fading in", 5, 1, killWave, 1.6},
                 {"boss awaited", 5, 9, killWave, 1},        {"boss announced", 5, 10, nothing, 2.5},
                 {"boss fading in", 5, 10, nothing, 3.2},    {"boss fighting", 5, 10, nothing, 6},
                 {"boss leaving", 5, 10, timeOut, 0.5},      {"boss dying", 5, 10, killBoss, 2},
                 {"boss has paid", 5, 10, killBoss, 5},      {"Hades changing", 70, 1, killBoss, 2},
                 {"Hades has changed", 70, 1, killBoss, 5}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.moment);
        Fighting game;
        game.setWave(test.stage, test.wave);
        GameScene& scene = game.enter();
        scene.crtChancePercent = 0;
        test.play(game);
        game.wait(test.secondsLater);
        scene.onPrestage();
        expectAFreshWave(game, 1, prestigeSeconds);
        EXPECT_EQ(game.main().gold, 0);
    }
}

TEST(Interruptions, APrestigeClearsTheAirOfSmokeAndFire) {
    for (const int stage : {5, 39}) {
        Fighting game;
        GameScene& scene = game.startAt(stage, 1);
        // Held in a local so that the last check looks at the old stage's node, whatever
        // scene.weather refers to after the prestige.
        const auto weather = scene.weather;
        ASSERT_TRUE(weather);
        scene.onPrestage();
        game.waitForGate();
        EXPECT_TRUE(weather->isRemoved());
    }
}

TEST(Interruptions, FeverLastsThroughHadesButRunsOutOnceHeIsLeft) {
    Fighting game;
    GameScene& scene = game.startAt(70, 1);
    game.startFever();
    game.wait(3);
    game.killBoss();
    // Far longer than the twenty seconds a fever lasts elsewhere, so its countdown must stand
    // still in this stage. After the retreat it runs again and ends within the 30 s.
    game.wait(40);
    ASSERT_TRUE(scene.isFever());
    retreat(game);
    game.wait(30);
    EXPECT_FALSE(scene.isFever());
}

TEST(Interruptions, AQuestionAboutABossWhoHasDiedDoesNothing) {
    for (const auto& [stage, wave] : {std::pair{5, 10}, {70, 1}}) {
        Fighting game;
        GameScene& scene = game.startAt(stage, wave);
        scene.tapDamage = scene.bossHp;
        // A plain tap instead of strike, which would wait for the blow to land. The question has
        // to open while the boss is still alive.
        game.tapField();
        game.tap(Fighting::escapeButton);
        game.wait(1);
        // Unless the boss is dead by now, the answer below would be an ordinary retreat and the
        // test would prove nothing.
        ASSERT_EQ(scene.bossHp, 0);
        game.tap(Playing::yes);
        game.wait(8);
        EXPECT_EQ(game.savedWave(), stage == 5 ? std::pair(6, 1) : std::pair(70, 2));
    }
}

TEST(Interruptions, AQuestionClosedAtOnceNeverStopsTheGame) {
    Fighting game;
    game.startAt(2, 10);
    game.tap(Fighting::escapeButton);
    game.wait(0.15);
    game.tap(Playing::no);
    // A pause that took effect after the window had closed would leave the time scale at 0 with
    // nothing to lift it.
    game.wait(1);
    EXPECT_EQ(director().timeScale(), 1);
}

TEST(Interruptions, ADyingBossKeepsTheShieldUpPastACriticalFlashOrAFeverStart) {
    for (const bool fever : {false, true}) {
        Fighting game;
        GameScene& scene = game.startAt(2, 10);
        if (fever) {
            game.startFever();
            // Taps are swallowed while a fever starts, so the boss is killed by hand: hit points
            // first, then the call that reacts to them.
            scene.bossHp = 0;
            scene.onDamageBossHerasu();
        } else {
            scene.crtChancePercent = 100;
            game.killBoss();
        }
        // Longer than the flash of 0.4 s and the fever start of about 1.6 s. Whichever of them
        // ends first must not take down the shield that the dying boss still needs.
        game.wait(2.5);
        EXPECT_TRUE(game.isShielded());
        EXPECT_EQ(director().timeScale(), 1);
    }
}

TEST(Interruptions, ACriticalFlashNeitherEndsNorIsEndedByAWindow) {
    for (const auto& [opener, closer] :
         {std::pair{&GameScene::onPauseBtnPressed, std::string_view("pause_playBtn.png")},
          {&GameScene::onEscapeBtnPressed, Playing::no}}) {
        SCOPED_TRACE(closer);
        Fighting game;
        GameScene& scene = game.startAt(2, 10);
        scene.crtChancePercent = 100;
        game.strike(1);
        (scene.*opener)();
        // The flash would be over after 0.4 s if it went on under the window; time has to stay at
        // 0 all the same.
        game.wait(2);
        EXPECT_EQ(director().timeScale(), 0);
        game.tap(closer);
        // Closing gives back the scale from before the window, not 1, and the flash then plays out
        // its remaining time.
        EXPECT_EQ(director().timeScale(), 0.15f);
        game.wait(0.5);
        EXPECT_EQ(director().timeScale(), 1);
        EXPECT_FALSE(game.isShielded());
    }
}

TEST(Interruptions, AShakeWhileTheMenuSlidesEndsAtRest) {
    Fighting game;
    GameScene& scene = game.startAt(1, 1);
    const Vec2 rest = scene.StageBg->position();
    // The shake begins before the slide, within it, and so as to outlast it.
    for (const double lead : {-0.1, 0.0, 0.1, 0.3})
        for (const float lift : {70.f, 0.f}) {
            // A negative lead starts the shake that long before the tap, here 0.1 s.
            if (lead < 0)
                scene.onScreenShake(), game.wait(-lead);
            game.tap(Fighting::menuButton);
            if (lead >= 0)
                game.wait(lead), scene.onScreenShake();
            game.wait(1);
            EXPECT_EQ(scene.StageBg->position(), (rest + Vec2{0, lift})) << lead;
        }

    // Shows that a shake does move the background, without which the checks above would pass for
    // nothing. The menu is closed here, so the offset is from rest alone.
    scene.onScreenShake();
    game.wait(0.1);
    EXPECT_EQ(scene.StageBg->position(), (rest + Vec2{2, 4}));
}

} // namespace
} // namespace vortanel
