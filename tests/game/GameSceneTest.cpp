/*
 * Starts the main scene on chosen saves, plays a little and checks both the scene's fields and
 * what is written back. Most of the tests concern values at or past a limit, such as gold that is
 * no number, counters at the ends of their type or a screen one unit taller than another. The rest
 * cover music fades, taps with the menu open and the back key.
 */
#include "tests/game/battle/Fighting.h"

#include <cmath>
#include <span>

namespace vortanel {
namespace {

TEST(GameScene, ReadsSavedGoldOrTheNearestSaneSum) {
    const std::pair<const char*, double> cases[] = {{"1234.567891", 1234.567891},
                                                    {"", 0},
                                                    {"nan", 0},
                                                    {"inf", 0},
                                                    {"-5", 0},
                                                    {"gold", 0},
                                                    {"1e999", std::numeric_limits<double>::max()}};
    for (const auto& [text, gold] : cases) {
        Fighting game;
        game.set(keys::goldStr, text);
        GameScene& scene = game.startAt(1, 1);
        EXPECT_EQ(scene.gold, gold) << text;
        game.strike(180);
        // The blow earns 3 gold. The expected sum passes through text with six decimals, as
        // 1234.567891 becomes 1237.567891; at the largest double the 3 is lost in rounding, and
        // the sum must stay there instead of becoming infinite.
        EXPECT_EQ(std::stod(game.get(keys::goldStr)), std::stod(std::to_string(gold + 3))) << text;
    }
}

TEST(GameScene, PlaysOnWhateverIsInTheSave) {
    std::vector<engine::KeyName> names{keys::dia.name, keys::totalGold.name, keys::goldStr.name};
    for (const auto& key :
         {keys::stage, keys::stageMonster, keys::story, keys::level, keys::lightningLevel, keys::feverLevel,
          keys::swatLevel, keys::orb, keys::killMonster, keys::tapTimes, keys::bestStage, keys::prestageTimes,
          keys::skillATime, keys::skillBTime, keys::bgmVol, keys::seVol})
        names.push_back(key.name);
    for (const auto family :
         {std::span<const keys::IntKey>(keys::partyLevel), {keys::boostLevel}, {keys::monsterState}})
        for (const auto& key : family)
            names.push_back(key.name);

    using Limits = std::numeric_limits<std::int64_t>;
    const engine::StoredValue values[] = {Limits::max(), Limits::min(), std::int64_t{-1},
                                          std::nan(""),  HUGE_VALF,     std::string("nan")};
    for (const auto& value : values) {
        SCOPED_TRACE(&value - values);
        Fighting game;
        for (const auto& name : names)
            store().setRaw(name, value);
        // The soldier has to be shooting here: for a resting one, enter would write 0 over his
        // party level and so replace the value under test.
        GameScene& scene = game.start(Playing::Soldier::Shooting);
        EXPECT_TRUE(std::isfinite(scene.monsterHp[0].hpMax) && scene.monsterHp[0].hpMax >= 180);
        EXPECT_TRUE(std::isfinite(scene.tapDamage) && scene.tapDamage > 0);
        scene.crtChancePercent = 0;
        game.killWave();
        game.tap(Fighting::menuButton);
        game.wait(10);
        EXPECT_TRUE(std::isfinite(scene.gold) && scene.gold > 0);
        // The wave adds 12 kills to whatever was saved. A saved -1 taken as it is would end at 11,
        // and the largest integer would overflow, so either would fail here.
        EXPECT_GE(game.get(keys::killMonster), 12);
        EXPECT_FALSE(game.showsText("nan") || game.showsText("inf"));
    }
}

TEST(GameScene, MusicFadesToTheSavedVolume) {
    Fighting game;
    game.set(keys::bgmVol, 1);
    GameScene& scene = game.startAt(1, 1);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f);
    scene.onBgmFadeout();
    game.wait(0.75);
    // The volume moves by a tenth of its full value every 0.1 s: 7 steps down after 0.75 s leave
    // 0.3, and 2 steps up after 0.25 s give 0.2. A smooth fade would be at 0.25 both times.
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f * 0.3f);
    game.wait(0.35);
    scene.onBgmFadeIn();
    game.wait(0.25);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f * 0.2f);
    game.wait(1);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f);
}

TEST(GameScene, OnlyScreensAbove860HaveTheCamera) {
    for (const int height : {860, 861}) {
        Playing game({.height = height});
        game.start();
        EXPECT_EQ(game.find("cm_cameraBtn.png").has_value(), height == 861);
    }
}

TEST(GameScene, TheFieldTakesTapsWhileTheMenuIsOpen) {
    Fighting game;
    game.startAt(1, 1);
    game.tap(Fighting::menuButton);
    game.wait(1);
    // A monster has at least 180 hit points, so it survives this blow and its loss can be read.
    game.strike(10);
    EXPECT_GT(game.lostBy(0), 0);
}

TEST(GameScene, TheBackKeyEndsTheGame) {
    Playing game;
    game.start();
    game.back();
    EXPECT_TRUE(director().hasEnded());
}

} // namespace
} // namespace vortanel
