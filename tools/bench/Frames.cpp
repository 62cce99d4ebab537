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

    Samples cpu, whole, floors, drawCalls;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        std::size_t batches = 0;
        const double building = millisecondsOf([&] {
            heavy.step();
            batches = renderer.record(director().scene().get(), screen.size()).batches.size();
            renderer.textures().prepare([] { return engine::assets().takePreload(); });
        });
        cpu.add(building);
        drawCalls.add(static_cast<double>(batches));
        whole.add(building + millisecondsOf([&] { renderer.submit(), finishDrawing(); }));
        floors.add(millisecondsOf([&] { floor.draw(), finishDrawing(); }));
    }
    engine::log("a whole frame takes {:.2f} ms, the floor {:.2f} ms", whole.median(), floors.median());
    return {{"frameCpuMs", cpu.median(), "heavy scene: update and building the draw list, median"},
            {"frameCpuP99Ms", cpu.percentile(99), "the same, 99th percentile"},
            {"frameOverFloor", whole.median() / floors.median(),
             "its whole frame, finished, over a raw one of two full-screen quads"},
            {"drawCalls", drawCalls.median(), "heavy scene, median"}};
}

} // namespace vortanel::bench
