/*
 * Builds a separate reverb tail for each channel. Eight feedback echo lines run side by side on
 * the dry signal and add up, then three diffusers in a row smear the sum. The result is mixed over
 * the dry sound, with delays 30 samples longer on the second channel so that the two tails differ.
 */
#include "tools/sound/Reverb.h"

namespace soundc {
namespace {

// Delays in samples, all prime so that the echoes never line up.
constexpr std::array<std::size_t, 8> echoDelays{1031, 1153, 1289, 1433, 1571, 1721, 1867, 2017};
constexpr std::array<std::size_t, 3> diffusionDelays{523, 307, 127};

/// Adds a train of echoes, each duller than the last, to `wet`.
void addEchoes(Signal& wet, const Signal& dry, std::size_t delay, double seconds) {
    // Each trip round the line loses enough to reach -60 dB after `seconds`: 1031 samples in a
    // one-second room cost 1.4 dB, a factor of 0.85.
    const double feedback = fromDecibels(-60 * toSeconds(delay) / seconds);
    const double share = std::sqrt((1 - feedback * feedback) / echoDelays.size());
    std::vector<double> line(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double& slot = line[i % delay];
        dulled += 0.65 * (slot - dulled);
        wet[i] += static_cast<float>(dulled * share);
        slot = dry[i] + dulled * feedback;
    }
}

// An all-pass filter, which smears sound in time but keeps the balance of frequencies: a lone 1
// becomes -0.6, then 0.64 and 0.384, `delay` samples apart.
void diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = signal[i] + 0.6f * delayed;
        signal[i] = delayed - 0.6f * line[i % delay];
    }
}

} // namespace

void addReverb(Sound& sound, double mix, double seconds) {
    // Lengthened first, so that the echoes have silence to ring out into.
    resize(sound, sound[0].size() + toSamples(seconds));
    std::size_t spread = 0;
    for (Signal& channel : sound) {
        Signal wet(channel.size());
        for (const std::size_t delay : echoDelays)
            addEchoes(wet, channel, delay + spread, seconds);
        for (const std::size_t delay : diffusionDelays)
            diffuse(wet, delay + spread);
        for (std::size_t i = 0; i < wet.size(); ++i)
            channel[i] += static_cast<float>(mix) * wet[i];
        spread += 30;
    }
}

} // namespace soundc
