/*
 * Resolves sound names to files and passes requests on to the mixer, while keeping the volumes,
 * music state and suspension itself. Without a mixer that state still changes and the reports
 * still go out. The mixer's music pause combines the game's own pause with the suspension, and
 * setMusicState is where they are joined.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Events.h"

#include <algorithm>

namespace engine {
namespace {

/// About ten seconds of MP3. Anything longer is music, which streams.
constexpr std::uintmax_t largestPreload = std::uintmax_t{160} * 1024;

// Comparing with > 0 also sends NaN to 0; 1.5 becomes 1.
float saneVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio::Audio(const std::filesystem::path& assetRoot, Mode mode)
    : files_(assetRoot / "sounds"), mixer_(mode == Mode::Device ? Mixer::open() : nullptr) {}

Audio::~Audio() = default;

void Audio::preloadEffect(std::string_view name) {
    const auto file = files_.find(name);
    std::error_code ignored;
    // When the size cannot be read, file_size returns the largest possible value, so the file is
    // skipped.
    if (file && mixer_ && std::filesystem::file_size(*file, ignored) <= largestPreload)
        mixer_->preloadEffect(*file);
}

void Audio::collectPreloads() {
    if (mixer_)
        mixer_->collectPreloads();
}

void Audio::playEffect(std::string_view name) {
    report(EventKind::Sound, name);
    const auto file = files_.find(name);
    // An effect asked for while suspended or at zero volume is dropped, not played later.
    if (file && mixer_ && effectsVolume_ > 0 && !suspended_)
        mixer_->playEffect(*file);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = saneVolume(volume);
    if (mixer_)
        mixer_->setEffectsVolume(effectsVolume_);
}

void Audio::playMusic(std::string_view name) {
    report(EventKind::Music, name);
    const auto file = files_.find(name);
    // An unknown name ends the current music instead of letting it run on.
    if (!file)
        return stopMusic();
    if (mixer_)
        mixer_->playMusic(*file);
    // Also pauses the new music at once if the game is suspended.
    setMusicState(MusicState::Playing);
}

void Audio::stopMusic() {
    if (mixer_)
        mixer_->stopMusic();
    music_ = MusicState::Stopped;
}

void Audio::pauseMusic() {
    if (music_ == MusicState::Playing)
        setMusicState(MusicState::Paused);
}

void Audio::resumeMusic() {
    if (music_ == MusicState::Paused)
        setMusicState(MusicState::Playing);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = saneVolume(volume);
    if (mixer_)
        mixer_->setMusicVolume(musicVolume_);
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    if (mixer_)
        mixer_->setEffectsPaused(suspended);
    // Sends the unchanged state again so that the mixer takes up the new suspended_.
    setMusicState(music_);
}

void Audio::setMusicState(MusicState state) {
    music_ = state;
    if (mixer_)
        mixer_->setMusicPaused(suspended_ || music_ == MusicState::Paused);
}

} // namespace engine
