#include "engine/audio/Mixer.h"

#include "engine/core/Events.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
int mixerLevel(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Safe on any thread once the decoders are loaded.
Mix_Chunk* decode(const std::string& file) {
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
            Mix_AllocateChannels(voiceCount);
            Mix_VolumeMusic(MIX_MAX_VOLUME);
            return std::unique_ptr<Mixer>(new Mixer);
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
    const auto [entry, isNew] = effects_.try_emplace(file.native());
    Effect& effect = entry->second;
    if (isNew || effect.decoding)
        keep(entry->first, effect, effect.decoding ? effect.decoding->take() : decode(entry->first));
    return effect.chunk.get();
}

void Mixer::keep(const std::string& file, Effect& effect, Mix_Chunk* chunk) {
    effect.chunk.reset(chunk);
    effect.decoding.reset();
    if (!chunk)
        report(EventKind::Missing, std::filesystem::path(file).filename().native());
}

void Mixer::playEffect(const std::filesystem::path& file) {
    Mix_Chunk* effect = loadEffect(file);
    if (!effect)
        return;
    const int voice = pickVoice(effect);
    startOrder_[voice] = ++effectsStarted_;
    Mix_PlayChannel(voice, effect, 0);
}

int Mixer::pickVoice(const Mix_Chunk* effect) const {
    int idle = -1;
    int copies = 0;
    int oldestCopy = -1;
    for (int voice = 0; voice < voiceCount; ++voice) {
        if (!Mix_Playing(voice)) {
            idle = voice;
        } else if (Mix_GetChunk(voice) == effect) {
            if (++copies == 1 || startOrder_[voice] < startOrder_[oldestCopy])
                oldestCopy = voice;
        }
    }
    if (copies >= voicesPerEffect)
        return oldestCopy;
    return idle >= 0 ? idle : static_cast<int>(std::ranges::min_element(startOrder_) - startOrder_.begin());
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
