#pragma once

#include "engine/core/Files.h"

#include <memory>
#include <string_view>

namespace engine {

class Mixer;

/// Sound effects and one looping piece of music, by file name. Volumes run from 0 to 1.
class Audio {
public:
    enum class Mode {
        Device, ///< Plays on the default device, or silently when there is none.
        Silent, ///< Opens no device and decodes nothing, but still reports what would be heard.
    };

    /// Sounds are looked for in the "sounds" folder of `assetRoot`.
    Audio(const std::filesystem::path& assetRoot, Mode mode);
    ~Audio();

    /// Has an effect decoded in the background ahead of its first use. A file as long as music is only
    /// checked for.
    void preloadEffect(std::string_view name);
    /// Called once a frame: keeps what the background has decoded, and reports the damaged files among it.
    void collectPreloads();
    void playEffect(std::string_view name);
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    /// Streams the file from its start, for ever, in place of the current music.
    void playMusic(std::string_view name);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const { return music_ == MusicState::Playing; }
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    /// Holds all sound while the game is out of sight. Music that the game paused stays paused afterwards.
    void setSuspended(bool suspended);

private:
    enum class MusicState { Stopped, Playing, Paused };

    void setMusicState(MusicState state);

    Files files_;
    std::unique_ptr<Mixer> mixer_; ///< Null when silent.
    MusicState music_ = MusicState::Stopped;
    bool suspended_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

} // namespace engine
