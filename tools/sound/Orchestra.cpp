/*
 * Drives FluidSynth without an audio device: events are queued or sent, and record then pulls the
 * samples, which is also what moves the synthesiser's time on. playLoop renders a score with
 * reverb, playChord a dry mono chord. Both leave their settings in the shared synth.
 */
#include "tools/sound/Orchestra.h"

#include <stdexcept>

namespace soundc {
namespace {

constexpr double ticksPerBeat = 480; // as abc2midi writes them
constexpr double tailSeconds = 5;
constexpr int reverbController = 91;
constexpr int defaultReverb = 60;

} // namespace

Orchestra::Orchestra(const std::string& soundFont) {
    // Lengths are counted in samples at this rate, so the synth must use the same one.
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.68);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.8);
    // Unpacking samples is most of the cost, so only the instruments that play are ever selected.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // A reset when the player starts would undo the reverb controllers that playLoop sets
    // beforehand.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);

    synth.reset(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 0) == FLUID_FAILED)
        throw std::runtime_error("cannot load " + soundFont);
}

Sound Orchestra::playLoop(const std::string& midiPath) {
    // Gives every channel a starting value, which the score can still override.
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth.get()); ++channel)
        fluid_synth_cc(synth.get(), channel, reverbController, defaultReverb);

    const Handle<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add(player.get(), midiPath.c_str());
    fluid_player_play(player.get());

    // The player knows the length and the tempo only once it has started.
    Sound sound;
    record(sound, toSamples(0.1));
    // Rounds to whole beats, so an end a few ticks off does not shift the seam: 7690 ticks become
    // 16 beats.
    const double beats = std::round(fluid_player_get_total_ticks(player.get()) / ticksPerBeat);
    if (beats < 1)
        throw std::runtime_error("no music in " + midiPath);
    // The tempo is in microseconds per beat: 16 beats at 500000 make 8 s. One tempo is applied to
    // the whole piece.
    const std::size_t length = toSamples(beats * fluid_player_get_midi_tempo(player.get()) / 1e6);

    // Continues after the 0.1 s already recorded, and goes past the loop's end so that the last
    // notes can ring out.
    record(sound, length + toSamples(tailSeconds));
    foldLoop(sound, length);
    return sound;
}

// Turns reverb off for all effect groups, and it stays off. Keys lose their fraction: 60.7 plays
// as 60.
Signal Orchestra::playChord(int program, const std::vector<double>& keys, double seconds) {
    fluid_synth_reverb_on(synth.get(), -1, 0);
    fluid_synth_program_change(synth.get(), 0, program);
    for (const double key : keys)
        fluid_synth_noteon(synth.get(), 0, static_cast<int>(key), 105);

    Sound sound;
    record(sound, toSamples(seconds));
    // Adds the right side to the left without halving, so the sum can be louder than either.
    for (std::size_t i = 0; i < sound[0].size(); ++i)
        sound[0][i] += sound[1][i];

    // A voice gives its samples back only after the block in which it stops.
    fluid_synth_all_sounds_off(synth.get(), 0);
    Sound rest;
    record(rest, toSamples(0.01));
    return sound[0];
}

// The length is the total wanted, not the amount to add, and must not be less than what is there.
// New samples go in behind the old ones.
void Orchestra::record(Sound& sound, std::size_t length) {
    const auto start = static_cast<int>(sound[0].size());
    resize(sound, length);
    fluid_synth_write_float(synth.get(), static_cast<int>(length) - start, sound[0].data(), start, 1,
                            sound[1].data(), start, 1);
}

} // namespace soundc
