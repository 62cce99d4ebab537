#pragma once

#include "engine/core/Background.h"

#include <array>
#include <atomic>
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
    /// Voices heard at once.
    static constexpr int voiceCount = 32;
    /// One more copy of an effect replaces the oldest, so rapid fire neither piles up nor starves the rest.
    static constexpr int voicesPerEffect = 3;
    /// How long a voice that is taken over takes to fall silent, which is what keeps it from clicking.
    static constexpr int fadeMilliseconds = 5;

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
        /// How many buffers had been mixed when its last copy started.
        std::optional<std::uint64_t> startedAfter;
    };

    /// Each voice may leave one that it took over fading on a channel of its own.
    static constexpr int channelCount = 2 * voiceCount;
    static constexpr int notFading = -1;

    struct Channel {
        std::uint64_t startOrder = 0;
        /// The frames left of a fade out, counted down by the sound thread; 0 once silent.
        std::atomic<int> fadeLeft = notFading;
    };

    Mixer() = default;
    Effect& loaded(const std::filesystem::path& file);
    int takeChannel(const Mix_Chunk* effect);
    void fadeOut(int channel);
    static void keep(const std::string& file, Effect& effect, Mix_Chunk* chunk);

    // Called on the sound thread as it mixes.
    static void countBuffer(int, void*, int, void* mixer);
    static void fade(int channel, void* samples, int bytes, void* mixer);
    static void fadeEnded(int channel, void* mixer);

    std::unordered_map<std::string, Effect> effects_;
    std::unique_ptr<Mix_Music, Releaser<Mix_FreeMusic>> music_;
    std::array<Channel, channelCount> channels_{};
    std::uint64_t effectsStarted_ = 0;
    std::atomic<std::uint64_t> buffersMixed_ = 0;
    int fadeFrames_ = 1;
    int samplesInFrame_ = 2;
};

} // namespace engine
