#include "engine/audio/Mixer.h"

#include "engine/core/Events.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <span>

namespace engine {
namespace {
int mixerLevel(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool isMp3(const std::string& file) {
    std::array<unsigned char, 3> start{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(start.data()), start.size());
    return (start[0] == 'I' && start[1] == 'D' && start[2] == '3') ||
           (start[0] == 0xff && (start[1] & 0xe0) == 0xe0);
}

std::string word(std::uint32_t value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte)
        text += static_cast<char>(value >> (8 * byte) & 0xff);
    return text;
}

/// The whole of an MP3 in 16-bit samples at its own rate, as a WAV file in memory, or nothing when it does
/// not decode from start to end. The mixer's loader holds the sound device for as long as it decodes an MP3,
/// but not a WAV. At the device's rate of 44.1 kHz, which every effect we ship has, the WAV gives the very
/// samples that the loader would have made of the MP3; at another rate the two resample differently.
std::string decodeMp3(const std::string& file) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr),
                                                                           mpg123_delete);
    if (!decoder)
        return {};
    mpg123_handle* const mp3 = decoder.get();
    mpg123_param(mp3, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(mp3);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (const long rate : std::span(rates, rateCount))
        mpg123_format(mp3, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_open(mp3, file.c_str()) != MPG123_OK ||
        mpg123_getformat(mp3, &rate, &channels, &encoding) != MPG123_OK)
        return {};
    const int frameBytes = 2 * channels;
    std::string wave = "RIFF" + word(0, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(channels, 2) +
                       word(rate, 4) + word(rate * frameBytes, 4) + word(frameBytes, 2) + word(16, 2) +
                       "data" + word(0, 4);
    const std::size_t header = wave.size();
    std::array<unsigned char, std::size_t{64} * 1024> samples{};
    for (int status = MPG123_OK; status != MPG123_DONE;) {
        std::size_t decoded = 0;
        status = mpg123_read(mp3, samples.data(), samples.size(), &decoded);
        if (status != MPG123_OK && status != MPG123_DONE)
            return {}; // Damaged, or changing its rate on the way.
        wave.append(reinterpret_cast<const char*>(samples.data()), decoded);
    }
    const std::size_t dataBytes = wave.size() - header;
    if (dataBytes == 0 || wave.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return {};
    wave.replace(4, 4, word(wave.size() - 8, 4));
    wave.replace(header - 4, 4, word(dataBytes, 4));
    return wave;
}

/// Safe on any thread once the decoders are loaded.
Mix_Chunk* decode(const std::string& file) {
    if (isMp3(file)) {
        if (const std::string wave = decodeMp3(file); !wave.empty()) {
            SDL_RWops* stream = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
            Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, SDL_FALSE);
            SDL_RWclose(stream);
            return chunk;
        }
    }
    // The stream stays ours, since the mixer forgets to close that of a damaged file.
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, SDL_FALSE);
    if (stream)
        SDL_RWclose(stream);
    return chunk;
}
} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
            Mix_Init(MIX_INIT_MP3); // Now, rather than on a first decode, which may be on another thread.
            mpg123_init();
            Mix_AllocateChannels(channelCount);
            Mix_VolumeMusic(MIX_MAX_VOLUME);
            auto mixer = std::unique_ptr<Mixer>(new Mixer);
            // The samples stay 16-bit, but the rate and the number of channels are the device's own.
            int rate = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&rate, &format, &channels);
            mixer->fadeFrames_ = std::max(1, rate * fadeMilliseconds / 1000);
            mixer->samplesInFrame_ = std::max(1, channels);
            Mix_RegisterEffect(MIX_CHANNEL_POST, countBuffer, nullptr, mixer.get());
            return mixer;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log("no sound device, playing silently: {}", SDL_GetError());
    return nullptr;
}

Mixer::~Mixer() {
    for (auto& [file, effect] : effects_)
        if (effect.decoding)
            effect.chunk.reset(effect.decoding->abandon().value_or(nullptr));
    // Before the state that the sound thread's callbacks use goes.
    Mix_HaltChannel(-1);
    Mix_UnregisterEffect(MIX_CHANNEL_POST, countBuffer);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::preloadEffect(const std::filesystem::path& file) {
    if (const auto [entry, isNew] = effects_.try_emplace(file.native()); isNew)
        entry->second.decoding.emplace([name = file.native()] { return decode(name); });
}

void Mixer::collectPreloads() {
    for (auto& [file, effect] : effects_)
        if (effect.decoding && effect.decoding->isReady())
            keep(file, effect, effect.decoding->take());
}

Mix_Chunk* Mixer::loadEffect(const std::filesystem::path& file) {
    return loaded(file).chunk.get();
}

Mixer::Effect& Mixer::loaded(const std::filesystem::path& file) {
    const auto [entry, isNew] = effects_.try_emplace(file.native());
    Effect& effect = entry->second;
    if (isNew || effect.decoding)
        keep(entry->first, effect, effect.decoding ? effect.decoding->take() : decode(entry->first));
    return effect;
}

void Mixer::keep(const std::string& file, Effect& effect, Mix_Chunk* chunk) {
    effect.chunk.reset(chunk);
    effect.decoding.reset();
    if (!chunk)
        report(EventKind::Missing, std::filesystem::path(file).filename().native());
}

void Mixer::playEffect(const std::filesystem::path& file) {
    Effect& effect = loaded(file);
    // The mixer starts every voice at the start of a buffer, so a second copy asked for before the first has
    // been mixed would play exactly on top of it, as one at twice the level. The first is heard already.
    if (!effect.chunk || (effect.startedAfter && buffersMixed_ <= *effect.startedAfter))
        return;
    const int channel = takeChannel(effect.chunk.get());
    // A fade out that came as the channel ended would otherwise stay on it.
    Mix_UnregisterAllEffects(channel);
    channels_[channel].fadeLeft = notFading;
    channels_[channel].startOrder = ++effectsStarted_;
    // Counted after the start, so that a buffer mixed before it never passes for the one that has it.
    if (Mix_PlayChannel(channel, effect.chunk.get(), 0) == channel)
        effect.startedAfter = buffersMixed_.load();
}

int Mixer::takeChannel(const Mix_Chunk* effect) {
    const auto older = [this](int channel, int than) {
        return than < 0 || channels_[channel].startOrder < channels_[than].startOrder;
    };
    int idle = -1;
    int sounding = 0;
    int oldest = -1;
    int copies = 0;
    int oldestCopy = -1;
    for (int channel = 0; channel < channelCount; ++channel) {
        std::atomic<int>& fadeLeft = channels_[channel].fadeLeft;
        if (fadeLeft == 0) { // Faded out, and only silent since.
            Mix_HaltChannel(channel);
            fadeLeft = notFading;
        }
        if (!Mix_Playing(channel)) {
            idle = channel;
        } else if (fadeLeft == notFading) {
            ++sounding;
            if (older(channel, oldest))
                oldest = channel;
            if (Mix_GetChunk(channel) == effect && (++copies, older(channel, oldestCopy)))
                oldestCopy = channel;
        }
    }
    const int taken = copies >= voicesPerEffect ? oldestCopy : sounding >= voiceCount ? oldest : -1;
    if (idle < 0) // Only when more voices than there are are fading at once: then one is cut after all.
        return taken >= 0 ? taken
                          : static_cast<int>(std::ranges::min_element(channels_, {}, &Channel::startOrder) -
                                             channels_.begin());
    if (taken >= 0)
        fadeOut(taken);
    return idle;
}

void Mixer::fadeOut(int channel) {
    channels_[channel].fadeLeft = fadeFrames_;
    Mix_RegisterEffect(channel, fade, fadeEnded, this);
}

void Mixer::countBuffer(int /*channel*/, void* /*samples*/, int /*bytes*/, void* mixer) {
    ++static_cast<Mixer*>(mixer)->buffersMixed_;
}

void Mixer::fade(int channel, void* samples, int bytes, void* mixer) {
    Mixer& self = *static_cast<Mixer*>(mixer);
    std::atomic<int>& fadeLeft = self.channels_[channel].fadeLeft;
    int left = fadeLeft;
    const std::span voice(static_cast<Sint16*>(samples), static_cast<std::size_t>(bytes) / sizeof(Sint16));
    for (std::size_t at = 0; at < voice.size(); ++at) {
        if (at % static_cast<std::size_t>(self.samplesInFrame_) == 0 && left > 0)
            --left;
        voice[at] = static_cast<Sint16>(voice[at] * left / self.fadeFrames_);
    }
    fadeLeft = left;
}

void Mixer::fadeEnded(int channel, void* mixer) {
    static_cast<Mixer*>(mixer)->channels_[channel].fadeLeft = notFading;
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(-1, mixerLevel(volume));
}

void Mixer::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void Mixer::playMusic(const std::filesystem::path& file) {
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0)
        report(EventKind::Missing, file.filename().native());
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerLevel(volume));
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

} // namespace engine
