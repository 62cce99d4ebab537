/*
 * Builds the services a game runs on and lets free functions reach them through one global
 * pointer. That pointer is set only once all the services exist, so the accessors must not be
 * called before the `Runtime` is constructed or after it is gone.
 */
#include "engine/core/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"

#include <cassert>
#include <cstdlib>
#include <ctime>

namespace engine {

// Members are built in this order and destroyed in reverse: `settings` comes first because others
// are built from it, and `director` goes first while the rest still stand.
struct Runtime::Services {
    Settings settings;
    Store store{settings.dataDirectory};
    Files files{settings.assetRoot};
    Assets assets{files};
    Audio audio{settings.assetRoot, settings.audible ? Audio::Mode::Device : Audio::Mode::Silent};
    HttpClient http{};
    std::optional<TemporaryFolder> scratch;
    Director director{settings.screen};
};

namespace {
Runtime::Services* current = nullptr;
}

Runtime::Runtime(Settings settings) : services_(new Services{std::move(settings)}) {
    assert(!current);
    current = services_.get();
}

Runtime::~Runtime() {
    // `current` is cleared only afterwards, so it still points at the services while they are
    // being destroyed.
    services_.reset();
    current = nullptr;
}

Director& director() {
    return current->director;
}

Store& store() {
    return current->store;
}

Audio& audio() {
    return current->audio;
}

HttpClient& http() {
    return current->http;
}

Files& files() {
    return current->files;
}

Assets& assets() {
    return current->assets;
}

Language language() {
    return current->settings.language;
}

std::uint32_t roll() {
    return current->settings.roll ? current->settings.roll() : ::arc4random();
}

std::int64_t wallClock() {
    return current->settings.wallClock ? current->settings.wallClock() : std::time(nullptr);
}

std::filesystem::path writablePath() {
    if (!current->settings.dataDirectory.empty())
        return current->settings.dataDirectory;
    // Made on the first call and then reused; it is removed along with the services.
    return (current->scratch ? *current->scratch : current->scratch.emplace()).path();
}

} // namespace engine
