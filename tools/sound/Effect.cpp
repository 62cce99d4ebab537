/*
 * Renders each hit of each layer as a mono signal, shapes it, and adds it to a stereo sound at its
 * own time, gain and pan. Room, rumble filter, loudness and trimming then work on the whole mix.
 * Their order matters: the reverb tail and the filtered bass must be settled before the loudness
 * is measured.
 */
#include "tools/sound/Effect.h"

#include "tools/sound/Filter.h"
#include "tools/sound/Loudness.h"
#include "tools/sound/Orchestra.h"
#include "tools/sound/Reverb.h"
#include "tools/sound/Source.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace soundc {
namespace {

// An empty curve leaves the signal as it is. The curve is read by the fraction of the signal
// played, from 0 to just under 1, so it stretches with the length. The member pointer chooses
// which band is kept.
void sweep(Signal& signal, const Curve& hertz, double resonance, double Filter::Bands::*output) {
    if (hertz.empty())
        return;
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        filter.tune(hertzAt(hertz, toSeconds(i) / toSeconds(signal.size())), resonance);
        signal[i] = static_cast<float>(filter(signal[i]).*output);
    }
}

void normalise(Signal& signal) {
    // The power is averaged over the full 40 ms even if the signal is shorter, so a very short
    // layer is raised more.
    const double power = loudestPower(signal, toSamples(0.04));
    if (!(power > 0))
        throw std::runtime_error("a layer is silent");
    for (float& sample : signal)
        sample /= static_cast<float>(std::sqrt(power));
}

// Rises over attack, stays at 1 for hold, then falls to 0 at len, which must exceed attack plus
// hold. With len 1, attack 0.1, hold 0.2 and fall 2, the value at 0.65 s is (0.35 / 0.7) squared,
// or 0.25.
double envelope(const Layer& layer, double seconds) {
    if (seconds < layer.attack)
        return std::pow(seconds / layer.attack, 1.5);
    const double remaining = (layer.len - seconds) / (layer.len - layer.attack - layer.hold);
    return std::pow(std::clamp(remaining, 0.0, 1.0), layer.fall);
}

/// Filters, envelope and overdrive. Every layer comes out equally loud, so gains mean what they say.
void shape(Signal& signal, const Layer& layer) {
    sweep(signal, layer.low, Filter::flat, &Filter::Bands::low);
    sweep(signal, layer.band, layer.q, &Filter::Bands::band);
    sweep(signal, layer.high, Filter::flat, &Filter::Bands::high);
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= static_cast<float>(envelope(layer, toSeconds(i)));
    normalise(signal);
    // Drive works on a level already evened out, so the same setting distorts loud and quiet
    // sources alike. The tanh changes that level, hence the second pass.
    if (layer.drive > 0) {
        for (float& sample : signal)
            sample = static_cast<float>(std::tanh(sample * layer.drive));
        normalise(signal);
    }
}

void mix(Sound& sound, const Signal& signal, std::size_t start, double gain, const Curve& pan) {
    resize(sound, std::max(sound[0].size(), start + signal.size()));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Pan runs from -1, all left, to 1, all right. At 0 the angle is a quarter of pi and both
        // sides get 0.707, so the total power stays the same across the range.
        const double angle =
            (valueAt(pan, toSeconds(i) / toSeconds(signal.size())) + 1) * std::numbers::pi / 4;
        sound[0][start + i] += static_cast<float>(signal[i] * gain * std::cos(angle));
        sound[1][start + i] += static_cast<float>(signal[i] * gain * std::sin(angle));
    }
}

} // namespace

Sound renderEffect(const Recipe& recipe, const std::string& soundFont) {
    // Default seeding starts the same sequence on every run.
    std::mt19937 random;
    std::optional<Orchestra> orchestra;
    const auto play = [&](const Layer& layer, double semitones) {
        if (layer.source != "notes")
            return synthesise(layer, semitones, random);
        // One orchestra serves all the note layers, so the sound font is loaded once.
        if (!orchestra)
            orchestra.emplace(soundFont);
        std::vector<double> keys = layer.keys;
        for (double& key : keys)
            key += semitones;
        return orchestra->playChord(static_cast<int>(layer.program), keys, layer.len);
    };

    Sound sound;
    for (const Layer& layer : recipe.layers) {
        for (std::size_t hit = 0; hit < layer.at.size(); ++hit) {
            // A list of steps that is not empty needs an entry for each hit.
            Signal signal = play(layer, layer.steps.empty() ? 0 : layer.steps[hit]);
            shape(signal, layer);
            // The fade adds up in decibels: gain -3 and fade -2 put the third hit at -7.
            const double gain = fromDecibels(layer.gain + layer.fade * static_cast<double>(hit));
            mix(sound, signal, toSamples(layer.at[hit]), gain, layer.pan);
        }
    }
    if (recipe.roomSeconds > 0)
        addReverb(sound, recipe.roomMix, recipe.roomSeconds);
    for (Signal& channel : sound)
        sweep(channel, {30}, Filter::flat, &Filter::Bands::high); // nobody hears it, and it costs headroom
    setLoudness(sound, recipe.level, toSamples(0.1));
    trim(sound);
    return sound;
}

} // namespace soundc
