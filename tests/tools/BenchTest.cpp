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

// The frame that makes a scene costs tens of times an ordinary one, so a switch counted as a frame, or the
// start counted as either, shows; and a tour that misses a part of the game must fail rather than report a
// figure over fewer frames than it names.
TEST(Bench, TourKeepsSwitchesApartFromFramesAndFailsShortOfWhatItMeantToSee) {
    Player game;
    HeavyScene::prepareSave(game);
    game.launch();
    bench::Tour tour(game);
    tour.startCounting();
    EXPECT_THAT([&] { tour.playUntil([] { return false; }, "the moon"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("did not reach the moon")));
    const double worstSwitch = tour.worstSwitch({"SplashScene>GameScene"});
    EXPECT_GT(tour.worstFrame(), 0);
    EXPECT_GT(worstSwitch, 3 * tour.worstFrame());
    EXPECT_THROW(tour.worstSwitch({"GameScene>EpisodeScene"}), std::runtime_error);
}

} // namespace
} // namespace vortanel::test
