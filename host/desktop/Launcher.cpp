/*
 * Takes the game from its command line to its exit status. launch() reads the options, finds the
 * assets and calls play(), which builds what the game needs, runs the loop and has keepThePlay()
 * write out the save. Failures travel up as exceptions to launch(), which shows them in an alert,
 * apart from those of the command line, which the parser words itself.
 */
#include "host/desktop/Launcher.h"

#include "Classes/app/AppDelegate.h"
#include "Classes/app/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Refusal.h"
#include "engine/storage/Store.h"
#include "host/LaunchOptions.h"
#include "host/desktop/Alert.h"
#include "host/desktop/Folders.h"
#include "host/desktop/GameLoop.h"

#include <CLI/CLI.hpp>

namespace vortanel::desktop {

void keepThePlay(const std::filesystem::path& folder) {
    if (engine::store().flush())
        return;
    std::error_code unknown;
    // The overload with an error code keeps a failure here from replacing the refusal about the
    // save; the folder is then named as it was given.
    const std::filesystem::path whole = std::filesystem::absolute(folder, unknown);
    const std::string named = (unknown ? folder : whole).string();
    // Both refusals mean that the flush failed; this one tells the player that another program was
    // the cause.
    if (engine::store().saveHeldElsewhere())
        throw engine::Refusal(
            engine::RefusalKind::PlayNotKeptInUse, {named},
            fmt::format(
                "the play since the last save could not be kept, as another program held the save in {}",
                named));
    throw engine::Refusal(
        engine::RefusalKind::PlayNotKept, {named},
        fmt::format("the play since the last save could not be kept, as the save in {} cannot be written",
                    named));
}

namespace {

void play(const LaunchOptions& options, const std::filesystem::path& assets, Host* outerHost) {
    auto settings = options.runtimeSettings(assets);
    settings.audible = true;
    // Only an unset folder gets the default, so with one chosen no home folder is needed for the
    // save.
    if (settings.dataDirectory.empty())
        settings.dataDirectory = defaultDataFolder();

    // In this order, a start that must fail neither touches the save nor flashes a window.
    const auto application = AppDelegate::create();
    const engine::Display display(engine::Display::Kind::Real);
    const engine::Runtime runtime(settings);
    const HostReportRoute hostReports(engine::store());
    GameWindow window(display, settings.screen, application->surfaceFormat());
    window.setIcon(assets / "images/app_icon.png");

    application->launch();
    // The loop is a temporary: by the next line it is destroyed and the previous host is back.
    GameLoop(*application, window, outerHost).run();
    // Called here and not from a destructor, so that it can throw its refusal up to launch().
    keepThePlay(settings.dataDirectory);
}

} // namespace

int launch(std::vector<std::string> options, const std::filesystem::path& programFile, Host* outerHost) {
    // Declared outside the `try`, with a language already set, so that the handlers can speak to
    // the player even when parsing fails early.
    LaunchOptions chosen{.language = languageOfEnvironment()};
    CLI::App commandLine("Vortanel, a tap-to-fight role-playing game.", "vortanel");
    chosen.addTo(commandLine);
    commandLine.add_flag_callback(
        "--verbose", [] { engine::setVerbose(true); }, "Write the debug log to standard error");
    commandLine.set_version_flag("--version", "Vortanel " + buildSettings().version);
    try {
        std::ranges::reverse(options); // The parser takes them from the back.
        commandLine.parse(options);
        play(chosen, findAssetFolder(programFile), outerHost);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help` and `--version`; exit() prints their text and returns 0.
        return commandLine.exit(error);
    } catch (const engine::Refusal& refusal) {
        // The locals of play() have been unwound by now, window and runtime included, so alert()
        // can make its own.
        alert(refusal, chosen.language);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Not one of ours: still said in the player's words, with what it says.
        alert(engine::Refusal(engine::RefusalKind::Unexpected, {error.what()}, error.what()),
              chosen.language);
        return EXIT_FAILURE;
    }
}

} // namespace vortanel::desktop
