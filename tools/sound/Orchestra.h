#pragma once

#include "tools/sound/Sound.h"

#include <fluidsynth.h>

#include <memory>

namespace soundc {

/// The General MIDI instruments of a sound font.
class Orchestra {
public:
    /// Throws if the sound font cannot be loaded.
    explicit Orchestra(const std::string& soundFont);

    /// Plays a MIDI file of one tempo as a seamless loop, a whole number of beats long.
    Sound playLoop(const std::string& midiPath);

    /// Holds a chord on one instrument for `seconds`, dry and in mono.
    Signal playChord(int program, const std::vector<double>& keys, double seconds);

private:
    template <class T>
    using Handle = std::unique_ptr<T, void (*)(T*)>;

    void record(Sound& sound, std::size_t length);

    Handle<fluid_settings_t> settings{new_fluid_settings(), delete_fluid_settings};
    Handle<fluid_synth_t> synth{nullptr, delete_fluid_synth};
};

} // namespace soundc
