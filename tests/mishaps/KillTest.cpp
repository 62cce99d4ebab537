#include "Classes/app/Keys.h"
#include "Classes/common/Crowd.h"
#include "Classes/game/Stages.h"
#include "tests/support/Eventually.h"
#include "tests/support/VirtualDesktop.h"
#include "tools/player/SampleSave.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <random>

namespace vortanel::test {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Past the last boss, where the soldier clears one wave after another and no gold is ever spent.
constexpr SampleSave endless{.stage = firstEndlessStage, .strength = 1e30};

int wavesCleared(const engine::Store& save) {
    return (save.get(keys::stage) - endless.stage) * wavesInStage + save.get(keys::stageMonster) - 1;
}

std::size_t wavesLogged(const Process& game) {
    const std::string log = game.errors();
    std::size_t count = 0;
    for (std::size_t at = 0; (at = log.find("全滅", at)) != std::string::npos; ++at)
        ++count;
    return count;
}

struct KilledGame : testing::Test {
    /// Kills the game a while after its start or after its first wave, and tells how many seconds before
    /// its death each wave had been cleared.
    std::vector<double> playAndKill(bool awaitWave, Seconds delay) const {
        Process game(desktop.inside({VORTANEL_BINARY_DIR "/vortanel", "--verbose"}));
        if (awaitWave) {
            EXPECT_TRUE(eventually([&] { return wavesLogged(game) > 0; }, std::chrono::seconds(200)));
        }
        std::vector<Clock::time_point> cleared;
        const auto deadline = Clock::now() + delay;
        eventually([&] {
            cleared.resize(wavesLogged(game), Clock::now());
            return Clock::now() > deadline;
        });
        const auto death = Clock::now();
        game.signal(SIGKILL);
        EXPECT_EQ(game.wait(), 128 + SIGKILL) << game.errors();

        std::vector<double> ages;
        for (const auto moment : cleared)
            ages.push_back(Seconds(death - moment).count());
        return ages;
    }

    VirtualDesktop desktop;
};

// VORTANEL_KILLS=200 makes this a soak test.
TEST_F(KilledGame, LeavesASoundAndRecentSave) {
    const char* wanted = std::getenv("VORTANEL_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 8;
    {
        engine::Store save(desktop.saveFolder());
        endless.writeTo(save);
    }
    std::mt19937 dice(std::random_device{}());
    int waves = 0, stale = 0;
    double oldestLoss = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const bool inBattle = kill % 4 != 0;
        const auto ages =
            playAndKill(inBattle, Seconds(std::uniform_real_distribution(0., inBattle ? 4. : 1.)(dice)));

        // A copy is examined, so that the game itself has to recover from whatever the kill left behind.
        const engine::TemporaryFolder copy;
        std::filesystem::copy(desktop.saveFolder(), copy.path());
        engine::Store save(copy.path());
        EXPECT_THAT(save.takeNotices(), testing::IsEmpty());
        EXPECT_EQ(std::stod(save.get(keys::goldStr)), save.get(keys::totalGold));
        EXPECT_GE(save.get(keys::killMonster), crowdSize * wavesCleared(save));

        const int saved = wavesCleared(save) - std::exchange(waves, wavesCleared(save));
        ASSERT_GE(saved, 0);
        const double lost = saved < std::ssize(ages) ? ages[saved] : 0;
        oldestLoss = std::max(oldestLoss, lost);
        stale += lost > 1.5;
    }
    fmt::print("{} kills, {} waves saved; the oldest wave lost was {:.2f} s old\n", kills, waves, oldestLoss);
    EXPECT_LE(stale, 1 + kills / 50) << "a busy disk may hold a commit up now and then, but no oftener";
}

} // namespace
} // namespace vortanel::test
