#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class Assets;
class Audio;
class Director;
class Files;
class HttpClient;
class Store;

enum class Language { English = 0, Chinese = 1, Japanese = 9 };

/// Everything that a game runs on. One exists at a time, made by the host; the functions below reach it.
class Runtime {
public:
    struct Settings {
        std::filesystem::path assetRoot;
        /// Holds the save and captured screens. When empty, nothing outlives the runtime.
        std::filesystem::path dataDirectory;
        /// Only its proportions count once the game has chosen a design width.
        Size screen{640, 1136};
        Language language = Language::English;
        bool audible = false;
        /// The source of every roll; the system's by default.
        std::function<std::uint32_t()> roll;
        /// Seconds since the epoch; the system's by default.
        std::function<std::int64_t()> wallClock;
    };

    /// Throws what Store's constructor throws.
    explicit Runtime(Settings settings);
    ~Runtime();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

Director& director();
Store& store();
Audio& audio();
HttpClient& http();
Files& files();
Assets& assets();

Language language();
std::uint32_t roll();
std::int64_t wallClock();
/// A folder for files that the game hands to its host.
std::filesystem::path writablePath();

} // namespace engine
