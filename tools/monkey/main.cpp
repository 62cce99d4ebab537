/*
 * Runs a batch of consecutive seeds, each with a Monkey of its own, and goes on to the next seed
 * when a check fails. The exit code is 0 only if no seed failed; a std::exception that is not a
 * failed check ends the whole batch with code 1.
 */
#include "engine/core/Log.h"
#include "tools/monkey/Monkey.h"

#include <CLI/CLI.hpp>

namespace {

/// Whether every check held. The seed is printed first, for the sake of a crash.
bool playSeed(std::uint32_t seed, double seconds, const std::string& shotFile) {
    // Built outside the try block, so the handler can still ask it for the time and the picture.
    // An exception thrown while building it passes on to main.
    vortanel::monkey::Monkey monkey(seed);
    fmt::print("seed {}: {}\n", seed, monkey.start());
    std::fflush(stdout);
    try {
        monkey.play(seconds);
        return true;
    } catch (const std::runtime_error& fault) {
        // Seconds go back to the unit of the option: 600 is printed as --minutes 10.
        fmt::print("FAILED after {:.2f} s: {}\nreplay with --seed {} --seeds 1 --minutes {} --verbose\n",
                   monkey.secondsPlayed(), fault.what(), seed, seconds / 60);
        if (!shotFile.empty())
            monkey.game().shot(shotFile);
        return false;
    }
}

} // namespace

int main(int argc, char** argv) try {
    std::uint32_t firstSeed = 1, seeds = 35;
    double minutes = 10;
    std::string shotFile;
    CLI::App commandLine("Plays Vortanel at random, from saves spread over the game.", "vortanel-monkey");
    commandLine.add_option("--seed", firstSeed, "The first seed")->capture_default_str();
    commandLine.add_option("--seeds", seeds, "How many to play")->capture_default_str();
    commandLine.add_option("--minutes", minutes, "Game time for each")->capture_default_str();
    commandLine.add_option("--shot", shotFile, "Save the screen here when a check fails")
        ->type_name("FILE.png");
    commandLine.add_flag_callback(
        "--verbose", [] { engine::setVerbose(true); }, "Log every move");
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(commandLine, argc, argv);

    int failures = 0;
    for (std::uint32_t played = 0; played < seeds; ++played)
        failures += !playSeed(firstSeed + played, 60 * minutes, shotFile);
    fmt::print("{:.1f} hours of game time, {} of {} seeds failed\n", seeds * minutes / 60, failures, seeds);
    return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
    engine::warn("{}", error.what());
    return 1;
}
