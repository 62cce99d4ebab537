/*
 * Plays whole fights through the Fighting fixture to check the hero's swings, his critical hits
 * and the two charged skills. A test opens the game at a chosen wave, sets damage and critical
 * chance straight on the scene, taps, lets time run and then reads hit points, gold, sounds and
 * nodes. Measured times may be off by Fighting::frames, about 0.035 s, and strike uses up 0.07 s
 * itself, so that much is taken off or added where a duration is counted from the tap.
 */
#include "tests/game/battle/Fighting.h"

namespace vortanel {
namespace {

using Phase = GameScene::AttackPhase;

TEST(Hero, AlternatesHisSwingsAndGoesHomeAfterTheLast) {
    Fighting game;
    GameScene& scene = game.startAt(5, 1);
    for (int swing = 0; swing < 4; ++swing) {
        game.strike(10);
        EXPECT_EQ(scene.BravePlayer->animation(),
                  swing % 2 == 0 ? "brave_attack01/atk" : "brave_attack02/atk");
    }
    EXPECT_NEAR(game.lostBy(0), 40, 1e-9);
    EXPECT_EQ(game.findAll("brave_kemuri_re.png").size(), 2);
    EXPECT_EQ(scene.monsterHpBars[0].bar->opacity(), 255);
    EXPECT_FLOAT_EQ(scene.monsterHpBars[0].bar->scale().x, 1 - 40 / scene.monsterHp[0].hpMax);

    // A swing ends 0.6 s after its tap, and the last strike has already waited 0.07 s of that,
    // which leaves 0.53 s.
    EXPECT_NEAR(game.secondsUntil([&] { return scene.braveAtkPhase == Phase::Returning; }), 0.6 - 0.07,
                Fighting::frames);
    // The fifth tap falls in the Returning phase: it still counts in tapTimes, but the loss stays
    // at the 40 of the first four.
    game.strike(10);
    EXPECT_NEAR(game.lostBy(0), 40, 1e-9) << "no swing on the way home";
    EXPECT_EQ(game.get(keys::tapTimes), 5);
    EXPECT_EQ(scene.BravePlayer->position(), braveHome);
    EXPECT_EQ(scene.monsterHpBars[0].bar->opacity(), 0);
}

TEST(Hero, CriticalHitsComeByTheRollAndSlowOrShakeTheGame) {
    // The chance alone decides, whatever the dice show; which rolls are critical is tested with the rules.
    const struct {
        // A fever adds 15 to the chance, so 85 becomes a certain 100 and -15 becomes 0. A critical
        // hit turns the 10 into 70.
        double chancePercent;
        bool fever;
        int flashSetting;
        double damage;
        // Slow motion needs a critical hit, a flash setting of 0 and no fever; with any of these
        // lacking, time keeps its scale of 1.
        bool slows;
    } cases[] = {{100, false, 0, 70, true},
                 {0, false, 0, 10, false},
                 {100, false, 1, 70, false},
                 {85, true, 0, 70, false},
                 {-15, true, 0, 10, false}};
    for (const auto& hit : cases) {
        SCOPED_TRACE(testing::Message() << hit.chancePercent << (hit.fever ? " in a fever" : ""));
        Fighting game;
        game.set(keys::criticalFlash, hit.flashSetting);
        GameScene& scene = game.start();
        if (hit.fever) {
            game.startFever();
            // Outlasts the start of the fever, whose shield would swallow the strike below.
            game.wait(2);
        }
        scene.crtChancePercent = hit.chancePercent;
        game.strike(10);
        EXPECT_EQ(game.lostBy(0), hit.damage);
        EXPECT_TRUE(game.find(hit.damage == 70 ? "70" : "10"));
        EXPECT_EQ(game.played("se_braveCRT.mp3"), hit.damage == 70);
        EXPECT_EQ(director().timeScale(), hit.slows ? 0.15f : 1);
        EXPECT_EQ(game.isShielded(), hit.slows);
        if (hit.slows) {
            // The shield and the slow motion have to end together, 0.4 s after the strike returns.
            EXPECT_NEAR(game.secondsUntil([&] { return !game.isShielded(); }), 0.4, Fighting::frames);
            EXPECT_EQ(director().timeScale(), 1);
        }
    }
}

TEST(Skills, ChargeASecondAtATime) {
    Fighting game;
    GameScene& scene = game.enter();
    EXPECT_TRUE(game.find("03:00") && game.find("30:00"));
    // 179 s off 30:00 leave 1621 s, which is 27:01. The shorter meter is then one second from
    // full, so the tap on its dark button must change nothing.
    game.wait(179);
    EXPECT_TRUE(game.find("00:01") && game.find("27:01"));
    game.tap("skill_lightOff.png");
    EXPECT_EQ(scene.SKtate, GameScene::SkillState::Charging);
    game.wait(1);
    EXPECT_TRUE(game.find("skill_lightOn.png"));

    // strike returns 0.07 s into a swing of 0.6 s, so the ready button is pressed while the hero
    // is still busy.
    game.strike(1);
    game.tap("skill_lightOn.png");
    EXPECT_EQ(scene.SKtate, GameScene::SkillState::Ready) << "not in the middle of a swing";
}

TEST(Skills, LightningStrikesEveryMonsterOnceWhileTapsRest) {
    Fighting game;
    GameScene& scene = game.startAt(1, 1);
    scene.tapDamage = 5;
    scene.lightningPercent = 2000;
    // Lightning deals 2000 percent of the tap damage of 5, which is 100. Slots 0 to 7 die of it
    // exactly, and the four with full hit points survive.
    for (int slot = 0; slot < 8; ++slot)
        scene.monsterHp[slot].hp = 100;
    game.startLightning();
    game.tapField();
    EXPECT_NEAR(game.secondsUntil([&] { return scene.monsterDead[0]; }), 0.84, Fighting::frames);
    // Slot 11 is hit 0.22 s after slot 0, about 0.02 s for each slot between them.
    EXPECT_NEAR(game.secondsUntil([&] { return game.lostBy(11) > 0; }), 0.22, Fighting::frames);
    game.wait(1);
    EXPECT_EQ(game.lostBy(11), 100);
    EXPECT_EQ(game.get(keys::killMonster), 8);
    // 180 hit points at 80 to a coin would give 2, so each kill pays the least amount, 3.
    EXPECT_EQ(scene.gold, 8 * 3);
    EXPECT_EQ(game.get(keys::tapTimes), 0);
    EXPECT_EQ(scene.SKtate, GameScene::SkillState::Charging);
    // More than two seconds have passed since the press, so the meter cannot have begun to refill
    // at the press itself.
    EXPECT_LE(game.get(keys::skillATime), 1);
}

TEST(Skills, LightningStrikesABossOnce) {
    Fighting game;
    GameScene& scene = game.startAt(2, 10);
    scene.tapDamage = 5;
    scene.lightningPercent = 2000;
    game.startLightning();
    game.wait(3);
    EXPECT_EQ(scene.bossHp, scene.bossHpMax - 100);
}

TEST(Skills, FeverPaysMoreForItsTwentySeconds) {
    Fighting game;
    GameScene& scene = game.startAt(20, 1);
    game.startFever();
    game.strike(1);
    EXPECT_EQ(game.get(keys::tapTimes), 0) << "the start swallows taps";
    // 1.2 s, of which 0.075 s are slowed down to half a second.
    EXPECT_NEAR(game.secondsUntil([&] { return !game.isShielded(); }) + 0.07, 1.625, 0.1);
    const double countdownStart = game.time();
    game.wait(0.1);
    EXPECT_TRUE(game.find("19.9") && game.find("FEVER TIME"));
    EXPECT_EQ(game.music(), "bgm_fever.mp3");
    EXPECT_EQ(scene.scale(), (Vec2{1, 1}));

    // Cancels the 15 that the fever adds; the 0 set by startAt would leave a 15 percent chance and
    // make the gold below uncertain.
    scene.crtChancePercent = -15;
    // Stage 20 multiplies hit points by 3.5; gold is worked out with that factor divided away.
    const double base = scene.monsterHp[0].hpMax / 3.5;
    game.strike(1);
    EXPECT_DOUBLE_EQ(scene.gold, base / 2000);
    game.strike(scene.monsterHp[0].hp);
    // Two hits have paid base / 2000 each, and the kill pays five times its gold after that was
    // rounded down.
    EXPECT_DOUBLE_EQ(scene.gold, 2 * base / 2000 + 5 * std::floor(base / 80));
    game.killWave();
    EXPECT_DOUBLE_EQ(scene.feverGoldPerTap, base * 1.07f / 2000) << "worked out anew for each wave";

    game.secondsUntil([&] { return !scene.isFever(); });
    EXPECT_NEAR(game.time() - countdownStart, 20.05, 0.07);
    EXPECT_TRUE(game.find("skill_feverOff.png"));
    // The meter starts over from 30:00 when the fever is over, so 29:59 must show within about a
    // second.
    EXPECT_TRUE(game.waitUntil([&] { return game.find("29:59").has_value(); }, 1.1));
    game.wait(1.2);
    EXPECT_EQ(game.music(), "bgm_main.mp3");
    EXPECT_EQ(game.missing(), std::set<std::string>{});
}

} // namespace
} // namespace vortanel
