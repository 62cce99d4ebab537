#pragma once

#include "Classes/common/Layout.h"
#include "engine/core/Runtime.h"

namespace CLI {
class App;
}

namespace vortanel {

/// The screens that a host may give the game, in points.
namespace screen {
inline constexpr int width = static_cast<int>(designSize.width);
inline constexpr int leastHeight = 800, fullHeight = static_cast<int>(designSize.height);
} // namespace screen

/// What every program that runs the game lets its user choose.
struct LaunchOptions {
    std::filesystem::path dataDirectory;
    engine::Language language = engine::Language::English;
    int height = screen::fullHeight;

    /// Makes the command line fill these in.
    void addTo(CLI::App& commandLine);
    engine::Runtime::Settings runtimeSettings(const std::filesystem::path& assetRoot) const;
};

/// The language that the locale variables ask messages to be in; English for any but Chinese and Japanese.
engine::Language languageOfEnvironment();

} // namespace vortanel
