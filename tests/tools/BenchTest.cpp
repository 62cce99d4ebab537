#include "engine/core/ThreadClock.h"
#include "tests/support/Process.h"
#include "tools/bench/HeavyScene.h"
#include "tools/bench/Tour.h"

#include <gmock/gmock.h>

namespace vortanel::test {
namespace {

// Run away from its assets, it would draw black on both sides of a comparison, and they would agree; and a
// start that misses them is not a player's.
TEST(Bench, RefusesToMeasureWithoutItsAssets) {
    const engine::TemporaryFolder away;
    const auto copy = away.path() / "vortanel-bench";
    std::filesystem::copy_file(VORTANEL_BINARY_DIR "/vortanel-bench", copy);
    for (const auto& [group, refusal] :
         {std::pair{"sprites", "did not load"}, {"start-up", "a measured start failed"}}) {
        Process bench({"-u", "DISPLAY", copy, "--only", group});
        EXPECT_NE(bench.wait(), 0) << group;
        EXPECT_THAT(bench.errors(), testing::HasSubstr(refusal));
        EXPECT_EQ(bench.output(), "") << group;
    }
}

// A switch into a scene that takes a third of a second to make must count as a switch and not as a frame,
// as the start must count as neither; and a tour that misses a part of the game must fail rather than
// report a figure over fewer frames than it names.
TEST(Bench, TourKeepsSwitchesApartFromFramesAndFailsShortOfWhatItMeantToSee) {
    constexpr double makingMs = 300;
    Player game;
    HeavyScene::prepareSave(game);
    game.launch();
    bench::Tour tour(game);
    tour.startCounting();
    EXPECT_THAT([&] { tour.playUntil([] { return false; }, "the moon"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("did not reach the moon")));
    engine::director().replaceScene([] {
        for (const double start = engine::threadMilliseconds();
             engine::threadMilliseconds() < start + makingMs;) {
        }
        return engine::Scene::create(engine::Layer::create());
    });
    tour.play(0.5);
    EXPECT_GT(tour.worstFrame(), 0);
    EXPECT_LT(tour.worstFrame(), makingMs);
    EXPECT_GE(tour.worstSwitch({"SplashScene>GameScene", "GameScene>Layer"}), makingMs);
    EXPECT_THROW(tour.worstSwitch({"GameScene>EpisodeScene"}), std::runtime_error);
}

} // namespace
} // namespace vortanel::test
