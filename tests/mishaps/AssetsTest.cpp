/*
 * Builds a damaged copy of the asset folders and plays from it, from just before a boss into the
 * story that follows. The kind of damage is the test's parameter, and the fixture fills its
 * temporary folder before the test body starts a player on it. The game has to advance a stage and
 * also list what it could not use.
 */
#include "Classes/game/GameScene.h"
#include "Classes/story/EpisodeScene.h"
#include "engine/core/TemporaryFolder.h"
#include "tests/support/FileText.h"
#include "tools/player/Player.h"
#include "tools/player/SampleSave.h"

#include <gtest/gtest.h>

namespace vortanel::test {
namespace {

namespace fs = std::filesystem;

// A plain function pointer suffices, as the lambdas in the table capture nothing, and it lets the
// table be constexpr.
struct Damage {
    const char* name;
    /// What is left of a file, if anything.
    std::optional<std::string> (*apply)(std::string bytes);

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

// The seed is the file's size, so a file is damaged alike on each run. The size is also a divisor,
// so the bytes must not be empty.
std::optional<std::string> scatterNoise(std::string bytes) {
    std::mt19937 dice(static_cast<std::uint32_t>(bytes.size()));
    for (int spot = 0; spot < 4; ++spot)
        bytes[dice() % bytes.size()] = static_cast<char>(dice());
    return bytes;
}

/// Text files stay well-formed, with sizes, counts and times that make no sense.
std::optional<std::string> inflateNumbers(std::string bytes) {
    // Only the digits 2 and 5 grow, to nine copies each: "size=12" becomes "size=1222222222".
    std::string inflated;
    for (const char byte : bytes)
        inflated.append(byte == '2' || byte == '5' ? 9 : 1, byte);
    return inflated;
}

constexpr Damage damages[] = {
    {"Missing", [](std::string) { return std::optional<std::string>(); }},
    {"Truncated", [](std::string bytes) { return std::optional(bytes.substr(0, bytes.size() / 2)); }},
    {"Noisy", scatterNoise},
    {"Inflated", inflateNumbers},
};

struct DamagedAssets : testing::TestWithParam<Damage> {
    DamagedAssets() {
        // When the damage leaves nothing, no file is written, so the game finds a gap where the
        // asset should be.
        for (const char* kind : {"images", "fonts", "sounds"})
            for (const auto& file : fs::directory_iterator(fs::path(VORTANEL_ASSET_DIR) / kind))
                if (file.is_regular_file())
                    if (const auto left = GetParam().apply(readFile(file)))
                        writeFile(assets.path() / kind / file.path().filename(), *left);
    }

    engine::TemporaryFolder assets;
};

TEST_P(DamagedAssets, AreReportedWhileTheBattleAndTheStoryRunOn) {
    Player game({.assetRoot = assets.path()});
    SampleSave{.stage = 69, .wave = 9, .strength = 1}.writeTo(store());
    game.launch();
    while (!game.scene<EpisodeScene>()) {
        ASSERT_LT(game.time(), 120) << "the boss was not beaten";
        game.wait(4);
        game.draw();
    }
    game.wait(5);
    game.draw();
    EXPECT_EQ(game.get(keys::stage), 70);
    EXPECT_FALSE(game.missing().empty());
}

INSTANTIATE_TEST_SUITE_P(, DamagedAssets, testing::ValuesIn(damages));

} // namespace
} // namespace vortanel::test
