#include "tests/support/Process.h"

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

} // namespace
} // namespace vortanel::test
