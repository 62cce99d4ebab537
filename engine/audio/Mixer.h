#pragma once

#include "engine/core/Background.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include <SDL_mixer.h>

namespace engine {

/// The open sound device, with its decoded effects and its music stream.
class Mixer {
public:
    static constexpr int voiceCount = 32;
    /// One more copy of an effect replaces the oldest, so rapid fire neither piles up nor starves the rest.
    static constexpr int voicesPerEffect = 3;

    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    /// Starts decoding a file in the background, unless that has begun already.
    void preloadEffect(const std::filesystem::path& file);
    /// Keeps what the background has decoded, and reports the damaged files among it as missing.
    void collectPreloads();
    /// Decodes a file once, or takes it from the background. A damaged one is reported as missing and gives
    /// null.
    Mix_Chunk* loadEffect(const std::filesystem::path& file);
    void playEffect(const std::filesystem::path& file);
    void setEffectsVolume(float volume);
    void setEffectsPaused(bool paused);

    void playMusic(const std::filesystem::path& file);
    void stopMusic() { music_.reset(); }
    void setMusicVolume(float volume);
    void setMusicPaused(bool paused);

private:
    template <auto release>
    struct Releaser {
        void operator()(auto* resource) const { release(resource); }
    };

    struct Effect {
        std::optional<Ahead<Mix_Chunk*>> decoding;
        std::unique_ptr<Mix_Chunk, Releaser<Mix_FreeChunk>> chunk;
    };

    Mixer() = default;
    int pickVoice(const Mix_Chunk* effect) const;
    static void keep(const std::string& file, Effect& effect, Mix_Chunk* chunk);

    std::unordered_map<std::string, Effect> effects_;
    std::unique_ptr<Mix_Music, Releaser<Mix_FreeMusic>> music_;
    std::array<std::uint64_t, voiceCount> startOrder_{};
    std::uint64_t effectsStarted_ = 0;
};

} // namespace engine
