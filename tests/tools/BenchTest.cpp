#include "tests/support/Process.h"

#include <gmock/gmock.h>

namespace vortanel::test {
namespace {

// Run away from its assets, it would draw black on both sides of a comparison, and they would agree.
TEST(Bench, RefusesToMeasureWithoutItsPictures) {
    const engine::TemporaryFolder away;
    const auto copy = away.path() / "vortanel-bench";
    std::filesystem::copy_file(VORTANEL_BINARY_DIR "/vortanel-bench", copy);
    Process bench({"-u", "DISPLAY", copy, "--only", "sprites"});
    EXPECT_NE(bench.wait(), 0);
    EXPECT_THAT(bench.errors(), testing::HasSubstr("did not load"));
    EXPECT_EQ(bench.output(), "");
}

} // namespace
} // namespace vortanel::test
