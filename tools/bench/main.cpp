/*
 * Runs the groups of measurements, all or the one named by --only, and prints their figures
 * together as a table or as JSON. All groups but one get a fresh game from withGame(); the
 * start-up group instead runs this program again with a hidden option, and that child plays the
 * start and reports through its output.
 */
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "tools/bench/Measurements.h"
#include "tools/player/Player.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using namespace vortanel::bench;

const std::string startUpOption = "--play-start-up";

/// Hands `use` a new game that saves to the disk and mixes its sound, as a player's does. A figure taken with
/// an asset missing measures something else, so it is refused.
template <auto use>
Figures withGame() {
    // Declared before the game, so the folder is removed only after the game is destroyed.
    const engine::TemporaryFolder folder;
    vortanel::Player game({.dataDirectory = folder.path(), .audible = true});
    Figures figures = use(game);
    if (!game.missing().empty())
        throw std::runtime_error(fmt::format("missing: {}", fmt::join(game.missing(), ", ")));
    return figures;
}

// Gives playStartUp() the shape that withGame() takes. It has no figures to return, since the
// parent process reads them from the pipe.
Figures startUp(vortanel::Runner& game) {
    playStartUp(game);
    return {};
}

const std::vector<std::pair<std::string, Figures (*)()>> groups{
    {"memory", withGame<measureMemory>},
    {"frames", withGame<measureFrames>},
    {"first-frames", withGame<measureFirstFrames>},
    {"story-frames", withGame<measureStoryFrames>},
    {"sprites", withGame<measureSprites>},
    {"simulation", withGame<measureSimulation>},
    {"economy", withGame<measureEconomy>},
    {"audio-gaps", withGame<measureAudioGaps>},
    {"start-up", [] { return measureStartUp(startUpOption); }}};

void print(const Figures& figures, bool asJson) {
    nlohmann::ordered_json object;
    for (const auto& [name, value, meaning] : figures) {
        // Rounds to three decimals, as the table shows them: 1.23456 becomes 1235 / 1000, or
        // 1.235.
        object[std::string(name)] = std::round(value * 1000) / 1000;
        if (!asJson)
            fmt::print("{:<17}{:>9.3f}  {}\n", name, value, meaning);
    }
    if (asJson)
        fmt::print("{}\n", object.dump());
}

} // namespace

int main(int argc, char** argv) try {
    bool asJson = false, playsStartUp = false;
    std::string only;
    CLI::App commandLine("Measures Vortanel's speed and memory, with no display.", "vortanel-bench");
    commandLine.add_flag("--json", asJson, "Print one JSON object");
    commandLine.add_option("--only", only, "Take one group of measurements")->check(CLI::IsMember(groups));
    commandLine.add_flag_callback(
        "--verbose", [] { engine::setVerbose(true); }, "Log the raw times too");
    commandLine.add_flag(startUpOption, playsStartUp)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    // Before any thread has started.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1); // NOLINT(concurrency-mt-unsafe)
    // Leaves before print(), as the parent reads just the two numbers. A missing asset throws in
    // withGame(), and the exit status of 1 tells the parent.
    if (playsStartUp)
        return withGame<startUp>(), 0;
    Figures figures;
    for (const auto& [name, measure] : groups)
        if (only.empty() || only == name)
            std::ranges::copy(measure(), std::back_inserter(figures));
    // Comes after every group is done, so a failure prints no figures at all.
    print(figures, asJson);
} catch (const std::exception& error) {
    engine::warn("{}", error.what());
    return 1;
}
