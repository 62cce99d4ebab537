/*
 * Measures loudness through two filters and a sliding window, then scales the sound and limits its
 * peaks. Limiting comes last, so a sound with high peaks can end up a little below the level asked
 * for.
 */
#include "tools/sound/Loudness.h"

#include "tools/sound/Filter.h"

#include <algorithm>
#include <stdexcept>

namespace soundc {
namespace {

constexpr double ceilingDecibels = -6;

/// Ducks around each peak. The gain curve wraps round the ends, so a loop keeps its seam.
void limit(Sound& sound) {
    const std::size_t length = sound[0].size();
    if (length == 0)
        return;
    const double ceiling = fromDecibels(ceilingDecibels);
    std::vector<double> cut(length);
    // Holds the share to take away: 0 up to the ceiling of about 0.5, and about 0.5 for a
    // magnitude of 1.
    for (std::size_t i = 0; i < length; ++i)
        cut[i] = 1 - ceiling / std::max<double>(ceiling, magnitude(sound, i));

    const double release = std::exp(-toSeconds(1) / 0.05);
    const double attack = std::exp(-toSeconds(1) / 0.003);
    // Going round twice carries a peak near the end over to the start. The small subtraction lets
    // the tail reach 0 instead of shrinking for ever.
    for (std::size_t i = 1; i < 2 * length; ++i)
        cut[i % length] = std::max(cut[i % length], cut[(i - 1) % length] * release - 1e-9);
    // The backward pass starts the ducking shortly before a peak.
    for (std::size_t i = 2 * length - 1; i-- > 0;)
        cut[i % length] = std::max(cut[i % length], cut[(i + 1) % length] * attack - 1e-9);

    for (Signal& channel : sound)
        for (std::size_t i = 0; i < length; ++i)
            channel[i] *= static_cast<float>(1 - cut[i]);
}

} // namespace

double loudestPower(const Signal& signal, std::size_t window) {
    Filter rumble(38, 0.5);
    Filter presence(1680);
    std::vector<double> energy{0};
    double loudest = 0;
    for (std::size_t i = 1; i <= signal.size(); ++i) {
        const auto [low, band, high] = presence(rumble(signal[i - 1]).high);
        const double heard = low + 1.26 * band + 1.58 * high;
        energy.push_back(energy.back() + heard * heard);
        // Entry i holds the energy of the first i samples, so a difference gives one window. With
        // a window of 3, i = 5 covers samples 3 to 5, and i = 2 covers the first two.
        loudest = std::max(loudest, energy[i] - energy[i - std::min(i, window)]);
    }
    return loudest / static_cast<double>(window);
}

void setLoudness(Sound& sound, double level, std::size_t window) {
    const double power = loudestPower(sound[0], window) + loudestPower(sound[1], window);
    if (!(power > 0))
        throw std::runtime_error("the sound is silent");

    // A power of 0.04 and a level of -20 give 0.1 / 0.2, a gain of 0.5.
    const auto gain = static_cast<float>(fromDecibels(level) / std::sqrt(power));
    for (Signal& channel : sound)
        for (float& sample : channel)
            sample *= gain;
    limit(sound);
}

} // namespace soundc
