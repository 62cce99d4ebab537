/*
 * Serves the runner over standard input and output, one answer line for each command line. The
 * options are parsed first, then standard output is set aside for the answers, and only then is
 * the game built. The loop ends when input runs out or an answer cannot be written, and the
 * runner's destructor then closes the game.
 */
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "tools/driver/Commands.h"
#include "tools/driver/Runner.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <csignal>
#include <iostream>

namespace {

/// Returns the real standard output and sends whatever any library prints there to standard error instead.
std::FILE* reserveStandardOutput() {
    // The duplicate must be taken before descriptor 1 is redirected, or the real output would be
    // lost.
    std::FILE* reserved = ::fdopen(::dup(STDOUT_FILENO), "w");
    if (!reserved)
        throw std::runtime_error("there is no standard output");
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    return reserved;
}

void serve(vortanel::Runner& game, std::FILE* answers) {
    std::signal(SIGPIPE, SIG_IGN); // A reader that leaves is an orderly exit too.
    // Flushing after each answer lets a caller wait for it before sending the next command.
    for (std::string line; std::getline(std::cin, line);)
        if (std::fputs((answerCommand(game, line) + '\n').c_str(), answers) < 0 || std::fflush(answers) != 0)
            return;
}

} // namespace

int main(int argc, char** argv) try {
    vortanel::LaunchOptions launch;
    std::uint32_t seed = 1;
    std::string reviewServer;
    CLI::App commandLine("Plays Vortanel with no display, on a virtual clock.", "vortanel-drive");
    launch.addTo(commandLine);
    commandLine.add_option("--seed", seed, "Seed of the rolls")->capture_default_str();
    commandLine.add_option("--review-url", reviewServer, "Server of the review switch");
    commandLine.footer(vortanel::commandSummary);
    // Returns from main for --help or a bad argument, while standard output is still the real one.
    CLI11_PARSE(commandLine, argc, argv);

    std::FILE* answers = reserveStandardOutput();
    // Declared before the game, so that the folder outlives it.
    std::optional<engine::TemporaryFolder> temporary;
    if (launch.dataDirectory.empty())
        launch.dataDirectory = temporary.emplace().path();
    vortanel::Runner game(
        {launch.dataDirectory, launch.language, launch.height, seed, reviewServer, std::time(nullptr)});
    serve(game, answers);
} catch (const std::exception& error) {
    engine::warn("{}", error.what());
    return 1;
}
