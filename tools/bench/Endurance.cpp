#include "Classes/game/GameScene.h"
#include "Classes/story/EpisodeScene.h"
#include "tools/bench/HeavyScene.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/RawQuads.h"
#include "tools/bench/Samples.h"

#include <fstream>

namespace vortanel::bench {
namespace {

/// A line of the kernel's account of this process, in megabytes.
double megabytesOf(std::string_view entry) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(entry))
            return std::stod(line.substr(entry.size())) / 1024;
    throw std::runtime_error("cannot read this process's use of memory");
}

using Open = void (GameScene::*)();

constexpr std::string_view ok = "cm_alertBtn_ok.png", no = "cm_alertBtn_no.png",
                           close = "setting_closeBtn.png";

/// The main scene's windows, each with the button that closes it; the one without closes by itself.
constexpr std::pair<Open, std::string_view> windows[] = {{&GameScene::onAlertSingle, ok},
                                                         {&GameScene::onAlertAutoRemove, {}},
                                                         {&GameScene::onAlertVideo, no},
                                                         {&GameScene::onAlertReview, "Remaind me later"},
                                                         {&GameScene::onAlertGacha, no},
                                                         {&GameScene::onAlertEscape, no},
                                                         {&GameScene::onPrestageAlert, no},
                                                         {&GameScene::onTutorial_fever, ok},
                                                         {&GameScene::onPauseMenu, "pause_playBtn.png"}};

/// Lets what was just opened come to rest, and draws it.
void show(Runner& game) {
    game.wait(0.6);
    finishFrame(game);
}

/// Opens every panel and window of the main scene once, and closes it again, ending on the party panel.
void openEverything(Runner& game) {
    GameScene& scene = *game.scene<GameScene>();
    for (const Open tab :
         {&GameScene::onHeroOpen, &GameScene::onBoostOpen, &GameScene::onShopOpen, &GameScene::onPartyOpen}) {
        (scene.*tab)();
        show(game);
    }
    for (const auto& [open, closer] : windows) {
        (scene.*open)();
        show(game);
        closer.empty() ? game.wait(3.5) : game.tap(closer);
    }
    scene.onSettingOpen();
    show(game);
    for (const std::string_view panel : {"setting_stats.png", "setting_event.png"}) {
        game.tap(panel);
        show(game);
        game.tap(close);
        show(game);
    }
    game.tap(close);
    show(game);
}

void play(HeavyScene& heavy, int seconds) {
    for (int frame = 0; frame < 60 * seconds; ++frame)
        heavy.step();
}

/// The opening of an episode, then every panel and window of the main scene, then the heavy scene until the
/// clock shows `end`, drawn every few seconds.
void playRound(Runner& game, int episode, double end) {
    game.set(keys::episodeNo, episode);
    director().runScene(EpisodeScene::createScene);
    for (int second = 0; second < 15; ++second) {
        game.wait(1);
        finishFrame(game);
    }
    director().runScene(GameScene::createScene);
    HeavyScene heavy(game);
    openEverything(game);
    for (; game.time() < end; finishFrame(game))
        play(heavy, 3);
}

} // namespace

Figures measureSimulation(Runner& game) {
    HeavyScene::prepareSave(game);
    game.launchInto<GameScene>();
    HeavyScene heavy(game);
    Samples speeds;
    for (int minute = 0; minute < 9; ++minute)
        speeds.add(60'000 / millisecondsOf([&] { play(heavy, 60); }));
    return {{"simSpeed", speeds.median(), "game seconds a second: heavy scene, not drawing"}};
}

Figures measureMemory(Runner& game) {
    constexpr int roundMinutes = 5, episodes = 13;
    HeavyScene::prepareSave(game);
    game.launch();
    double early = 0;
    for (int round = 1; round * roundMinutes <= 120; ++round) {
        playRound(game, round % episodes, round * roundMinutes * 60);
        engine::log("minute {}: {:.1f} MB", round * roundMinutes, megabytesOf("VmRSS:"));
        if (round * roundMinutes == 10)
            early = megabytesOf("VmRSS:");
    }
    return {{"peakRssMb", megabytesOf("VmHWM:"),
             "the most memory held in two hours of game time, every panel and window opened"},
            {"rssGrowthPercent", (megabytesOf("VmRSS:") / early - 1) * 100,
             "from minute 10 to hour 2 of game time, with an episode every 5 minutes"}};
}

} // namespace vortanel::bench
