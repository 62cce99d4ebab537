#include "Classes/game/GameScene.h"
#include "engine/core/Assets.h"
#include "engine/render/Renderer.h"
#include "tools/bench/HeavyScene.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/RawQuads.h"
#include "tools/bench/Samples.h"

namespace vortanel::bench {

// Half a minute, in which even the slowest member attacks twice. Each frame is followed by one of the floor,
// so that whatever else loads the machine weighs on both alike.
Figures measureFrames(Runner& game) {
    HeavyScene::prepareSave(game);
    game.launchInto<GameScene>();
    HeavyScene heavy(game);
    engine::Renderer& renderer = game.renderer();
    for (int frame = 0; frame < 2 * 60; ++frame) { // The panel opens and the fever begins.
        heavy.step();
        director().draw(renderer);
    }

    const auto screen = engine::Rect::of(director().winSize());
    RawQuads floor(pixelsOf("splash.png"), screen.size());
    floor.add(screen, screen, 255);
    floor.add(screen, screen, 128);
    finishDrawing();

    // Wall times, as the figures have always been taken, and the main thread's processor time of the same
    // frames, which is what a busier machine leaves the game.
    Samples builds, whole, floors, drawCalls, mainThread;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        std::size_t batches = 0;
        double building = 0, submitting = 0;
        mainThread.add(cpuMillisecondsOf([&] {
            building = millisecondsOf([&] {
                heavy.step();
                batches = renderer.record(director().scene().get(), screen.size()).batches.size();
                renderer.textures().prepare([] { return engine::assets().takePreload(); });
            });
            submitting = millisecondsOf([&] { renderer.submit(), finishDrawing(); });
        }));
        builds.add(building);
        drawCalls.add(static_cast<double>(batches));
        whole.add(building + submitting);
        floors.add(millisecondsOf([&] { floor.draw(), finishDrawing(); }));
    }
    engine::log(
        "a whole frame takes {:.2f} ms, the floor {:.2f} ms; the main thread spends {:.2f} ms, {:.2f} ms "
        "at the 99th percentile",
        whole.median(), floors.median(), mainThread.median(), mainThread.percentile(99));
    return {
        {"frameBuildWallMs", builds.median(),
         "heavy scene: update and building the draw list, by the wall clock, median"},
        {"frameBuildWallP99Ms", builds.percentile(99), "the same, 99th percentile"},
        {"frameMainThreadMs", mainThread.median(),
         "heavy scene: the main thread's processor time of a whole frame, update, draw list, uploads, GL "
         "submission and finishing, median"},
        {"frameOverFloor", whole.median() / floors.median(),
         "its whole frame, finished, over a raw one of two full-screen quads"},
        {"drawCalls", drawCalls.median(), "heavy scene, median"},
        // The old names of the first two, kept for a release so that figures taken before stay comparable.
        {"frameCpuMs", builds.median(), "frameBuildWallMs, by its old name"},
        {"frameCpuP99Ms", builds.percentile(99), "frameBuildWallP99Ms, by its old name"}};
}

} // namespace vortanel::bench
