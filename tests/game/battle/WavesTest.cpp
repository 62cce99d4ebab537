/*
 * Follows waves from their first gate to the next: clearing them by taps, resuming them from saved
 * progress, their look and sound in each band, and the wandering of the monsters. Saved keys are
 * set before the game starts, since the wave is built from them, and are read again afterwards to
 * check what the fight has stored.
 */
#include "tests/game/battle/Fighting.h"

namespace vortanel {
namespace {

TEST(Waves, TapsClearAWaveAndTheNextStageComes) {
    Fighting game;
    game.set(keys::story, 1);
    GameScene& scene = game.startAt(3, 10);
    game.killWave();

    EXPECT_EQ(game.savedWave(), std::pair(4, 1));
    // The second story adds 70 to the new stage 4.
    EXPECT_EQ(game.get(keys::bestStage), 74);
    EXPECT_EQ(game.get(keys::killMonster), 12);
    // Stage 3, wave 10 is 29 steps up. The toughness of 1.1 is missing here because it raises the
    // hit points and is divided out of the pay again.
    const double pay = 12 * std::floor(3600 * std::pow(double{1.095f}, 29) * 0.7f / 80);
    EXPECT_EQ(scene.gold, pay);
    EXPECT_EQ(game.get(keys::totalGold), pay);
    // std::to_string writes a double with six decimals, and the stored text has to match that.
    EXPECT_EQ(game.get(keys::goldStr), std::to_string(pay));
    EXPECT_TRUE(game.showsText("STATE OF UTAH | STAGE 04/05"));

    game.tapField();
    // killWave needed one tap for each of the twelve monsters; the tap above is the thirteenth.
    EXPECT_EQ(game.get(keys::tapTimes), 12) << "a tap between two waves does not count";
    EXPECT_NEAR(game.secondsUntilGate(), 1.85, Fighting::frames);
    EXPECT_EQ(game.living(), 12);
    EXPECT_EQ(game.get(keys::monsterState[11]), 0);
}

TEST(Waves, AHalfFoughtWaveResumesWithItsSurvivorsAndADeadOneWhole) {
    // With eleven dead only slot 11 is left. With twelve nobody would be left to fight, so the
    // whole wave comes back.
    for (const int dead : {11, 12}) {
        Fighting game;
        for (int slot = 0; slot < dead; ++slot)
            game.set(keys::monsterState[slot], 1);
        GameScene& scene = game.enter();
        EXPECT_NEAR(game.secondsUntilGate(), 1.35, Fighting::frames);
        EXPECT_EQ(scene.monsterPlayers[0]->opacity(), dead == 12 ? 255 : 0);
        EXPECT_EQ(scene.monsterPlayers[11]->opacity(), 255);
        game.strike(1);
        // The hero hits the first living slot: 0 in the whole wave, 11 when that one is alone.
        EXPECT_GT(game.lostBy(dead == 12 ? 0 : 11), 0);
    }
}

TEST(Waves, EveryBandHasItsSceneryMusicAndZombies) {
    const struct {
        int stage, wave;
        const char *picture, *music, *firstKind, *lastKind;
    } bands[] = {{1, 1, "stage_01.png", "bgm_main.mp3", "zombie05", "zombie09"},
                 {2, 9, "stage_01.png", "bgm_main.mp3", "zombie01", "zombie04"},
                 {3, 1, "stage_02.png", "bgm_main.mp3", "zombie01", "zombie06"},
                 {6, 1, "stage_03.png", "bgm_main.mp3", "zombie01", "zombie08"},
                 {10, 1, "stage_04.png", "bgm_main.mp3", "zombieCir01", "zombieCir06"},
                 {14, 1, "stage_05.png", "bgm_main.mp3", "zombie03", "zombie10"},
                 {19, 1, "stage_06.png", "bgm_main.mp3", "zombie05", "zombie13"},
                 {24, 1, "stage_07.png", "bgm_main.mp3", "zombie03", "zombie14"},
                 {32, 1, "stage_08.png", "bgm_main.mp3", "zombieZoo01", "zombieZoo09"},
                 {33, 1, "stage_09.png", "bgmCdc.mp3", "zombieCdc01", "zombieCdc06"},
                 {38, 1, "stage_10.png", "bgmCdc.mp3", "zombieCdc01", "zombieCdc06"},
                 {39, 1, "stage_11.png", "bgm_boss.mp3", "zombie09", "zombie17"},
                 {69, 1, "stage_12.png", "bgm_boss.mp3", "zombie16", "zombie21"},
                 {70, 3, "stage_01.png", "bgmHades.mp3", "zombie05", "zombie09"},
                 {71, 1, "stage_01.png", "bgm_main.mp3", "zombie05", "zombie09"}};
    for (const auto& band : bands) {
        SCOPED_TRACE(band.stage);
        Fighting game;
        game.setWave(band.stage, band.wave);
        // Must be queued before the start, which draws the monsters.
        game.queueRolls({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); // Every kind comes.
        GameScene& scene = game.start();
        EXPECT_TRUE(game.find(band.picture));
        EXPECT_EQ(game.music(), band.music);
        EXPECT_EQ(scene.monsterAnimNames[10], band.firstKind) << "the back row draws first";
        // The kinds in a row sort by their numbers, so the greatest name is the last kind of the
        // band.
        EXPECT_EQ(std::ranges::max(scene.monsterAnimNames), band.lastKind);
        scene.crtChancePercent = 0;
        // Plays the deaths as well, so that what they use also counts in the check of missing()
        // below.
        game.killWave();
        EXPECT_EQ(game.living(), 0);
        EXPECT_EQ(game.missing(), std::set<std::string>{});
    }
}

TEST(Waves, MonstersWanderButNeverFarFromHome) {
    Fighting game;
    GameScene& scene = game.startAt(1, 1);
    // Watches the second wave, so that monsters which have taken their places anew are covered.
    game.killWave();
    game.waitForGate();
    float farthest = 0;
    for (int second = 0; second < 120; ++second) {
        game.wait(1);
        for (int slot = 0; slot < crowdSize; ++slot) {
            const Vec2 strayed = scene.monsterNodes[slot]->position() - crowdPlaces[slot].home();
            // Measured along each axis, not as a straight distance.
            farthest = std::max({farthest, std::abs(strayed.x), std::abs(strayed.y)});
        }
    }
    // Without this lower bound, monsters that stood still would pass the test.
    EXPECT_GT(farthest, 10);
    EXPECT_LT(farthest, 16.1);
}

} // namespace
} // namespace vortanel
