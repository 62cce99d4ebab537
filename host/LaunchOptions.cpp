/*
 * Fills the game's launch options from command-line flags and reads the language from the locale
 * variables. addTo gives the parser callbacks and a reference to height, so this object must stay
 * in place until parsing is done; runtimeSettings then hands the values on.
 */
#include "host/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace vortanel {
namespace {

/// Takes a code or a locale's name, such as "ja" or "zh_CN.UTF-8".
engine::Language languageOfLocale(std::string_view locale) {
    // Without a separator, find_first_of gives npos and the whole text is the code. "C.UTF-8"
    // becomes "C", hence English.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    return code == "zh"   ? engine::Language::Chinese
           : code == "ja" ? engine::Language::Japanese
                          : engine::Language::English;
}

} // namespace

void LaunchOptions::addTo(CLI::App& commandLine) {
    const auto setLanguage = [this](const std::string& code) { language = languageOfLocale(code); };
    const auto setFolder = [this](const std::string& folder) {
        // Made absolute at once, so that a later change of working directory doesn't move it.
        dataDirectory = std::filesystem::absolute(folder);
    };
    commandLine.add_option_function<std::string>("--lang", setLanguage, "Language of the game")
        ->check(CLI::IsMember({"zh", "en", "ja"}));
    commandLine.add_option("--height", height, "Visible height in points, of a screen 640 wide")
        ->check(CLI::Range(screen::leastHeight, screen::fullHeight))
        ->capture_default_str();
    commandLine.add_option_function<std::string>("--data-dir", setFolder, "Folder of the save")
        ->type_name("DIR");
    commandLine.failure_message([](const CLI::App* program, const CLI::Error& error) {
        return program->get_name() + ": " + error.what() + " (see --help)\n";
    });
}

engine::Runtime::Settings LaunchOptions::runtimeSettings(const std::filesystem::path& assetRoot) const {
    return {.assetRoot = assetRoot,
            .dataDirectory = dataDirectory,
            .screen = {screen::width, static_cast<float>(height)},
            .language = language};
}

engine::Language languageOfEnvironment() {
    // The first variable that is set and not empty decides: LC_ALL=C gives English even when LANG
    // is ja_JP.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return languageOfLocale(locale);
    return engine::Language::English;
}

} // namespace vortanel
