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

void play(HeavyScene& heavy, int seconds) {
    for (int frame = 0; frame < 60 * seconds; ++frame)
        heavy.step();
}

/// The opening of an episode, then the heavy scene until the clock shows `end`, drawn every few seconds.
void playRound(Runner& game, int episode, double end) {
    game.set(keys::episodeNo, episode);
    director().runScene(EpisodeScene::createScene);
    for (int second = 0; second < 15; ++second) {
        game.wait(1);
        finishFrame(game);
    }
    director().runScene(GameScene::createScene);
    for (HeavyScene heavy(game); game.time() < end; finishFrame(game))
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
    return {{"peakRssMb", megabytesOf("VmHWM:"), "the most memory held in two hours of game time"},
            {"rssGrowthPercent", (megabytesOf("VmRSS:") / early - 1) * 100,
             "from minute 10 to hour 2 of game time, with an episode every 5 minutes"}};
}

} // namespace vortanel::bench
