/*
 * Times a cold start by running this same program again as a child and reading its output through
 * a pipe. The child prints a 0 once its first frame is finished, then the time that its main scene
 * took; the parent reads the two in that order, in five runs, and reports the medians.
 */
#include "Classes/game/GameScene.h"
#include "tools/bench/HeavyScene.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/RawQuads.h"
#include "tools/bench/Samples.h"

#include <unistd.h>

#include <cstdio>

namespace vortanel::bench {
namespace {

void tellParent(double number) {
    fmt::print("{}\n", number);
    // Output to a pipe is fully buffered: without the flush, the 0 would not arrive until later,
    // and the first-frame time would take in the splash.
    std::fflush(stdout);
}

double hearFrom(std::FILE* child) {
    double number = 0;
    if (!child || std::fscanf(child, "%lf", &number) != 1)
        throw std::runtime_error("the game did not start");
    return number;
}

} // namespace

void playStartUp(Runner& game) {
    HeavyScene::prepareSave(game);
    game.launch();
    finishFrame(game);
    tellParent(0);
    game.wait(6.5); // As at a player's start, most of the splash plays first.
    tellParent(millisecondsOf([&] {
        director().runScene(GameScene::createScene);
        finishFrame(game);
    }));
}

Figures measureStartUp(const std::string& option) {
    // `exec` puts the game in the shell's place, so pclose() reports the game's own exit status.
    // The path names this process by number, as /proc/self would be the shell.
    const std::string command = fmt::format("exec /proc/{}/exe {}", ::getpid(), option);
    Samples firstFrames, mainScenes;
    for (int run = 0; run < 5; ++run) {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> child(nullptr, ::pclose);
        firstFrames.add(millisecondsOf([&] {
            child.reset(::popen(command.c_str(), "r"));
            hearFrom(child.get());
        }));
        const double mainScene = hearFrom(child.get());
        // The child prints its figures before it can know that an asset was missing, and then fails.
        if (::pclose(child.release()) != 0)
            throw std::runtime_error("a measured start failed");
        mainScenes.add(mainScene);
    }
    return {
        {"firstFrameMs", firstFrames.median(), "from starting the process to its first finished frame"},
        {"mainSceneMs", mainScenes.median(), "creating the main scene for the first time, and drawing it"}};
}

} // namespace vortanel::bench
