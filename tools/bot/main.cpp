/*
 * Lets the bot play from launch until enough endings have been watched, with the diary observing
 * after every move so that a stuck game ends in an exception instead of an endless loop.
 */
#include "engine/core/Log.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Diary.h"

#include <CLI/CLI.hpp>

namespace {

void playThrough(vortanel::Player& game, int endings) {
    vortanel::bot::Bot bot(game);
    vortanel::bot::Diary diary(game);
    game.launch();
    while (diary.endings() < endings) {
        bot.move();
        diary.observe();
    }
    diary.checkComplete();
}

} // namespace

int main(int argc, char** argv) try {
    vortanel::Runner::Options options;
    std::string ending = "C", shotFile;
    CLI::App commandLine("Plays Vortanel from an empty save to its end, by touches alone.", "vortanel-bot");
    commandLine.add_option("--until", ending, "The ending to stop at")
        ->check(CLI::IsMember({"A", "B", "C"}))
        ->capture_default_str();
    commandLine.add_option("--seed", options.seed, "Seed of the rolls")->capture_default_str();
    commandLine.add_option("--shot", shotFile, "Save the screen here on a failure")->type_name("FILE.png");
    CLI11_PARSE(commandLine, argc, argv);

    vortanel::Player game(options);
    // The picture has to be taken here, while the game exists: by the outer handler it is
    // destroyed. Rethrowing still leads to exit status 1.
    try {
        // "A" asks for 1 ending and "C" for 'C' - 'A' + 1 = 3.
        playThrough(game, ending[0] - 'A' + 1);
    } catch (const std::runtime_error&) {
        if (!shotFile.empty())
            game.shot(shotFile);
        throw;
    }
} catch (const std::exception& error) {
    engine::warn("{}", error.what());
    return 1;
}
