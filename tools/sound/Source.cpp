/*
 * Generates the raw signal of a layer, one sample at a time. For each sample synthesise reads the
 * layer's curves, works out the current pitch and hands a Moment to the oscillator picked by
 * source name. Running phases and filter states carry over from sample to sample, so samples must
 * be made in order. Attack, hold, fall and gain are not applied here.
 */
#include "tools/sound/Source.h"

#include "tools/sound/Filter.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace soundc {
namespace {

constexpr double turn = 2 * std::numbers::pi;

/// Where an oscillator stands at one sample.
struct Moment {
    double progress; // through the layer, 0 to 1
    double cycles;   // since the start
    double step;     // cycles a sample
    double noise;    // white, -1 to 1
};

using Oscillator = std::function<double(const Moment&)>;

/// A sawtooth with its corner rounded against aliasing.
double saw(double cycles, double step) {
    // The jump from 1 to -1 is bent over one sample on either side: `after` acts in the first
    // `step` of a cycle and `before` in the last, and both bring the value to 0 at the corner.
    // `step` must be above zero.
    const double phase = cycles - std::floor(cycles);
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

/// Struck metal: partials out of tune with each other, of which the high ones die first.
double metal(const Moment& now) {
    double sum = 0;
    // Partials close to half the sample rate are left out, as they would alias. At 4000 Hz a step
    // is 0.091 cycles, so ratio 4.27 stays at 0.39 and 5.4 is dropped at 0.49.
    for (const double ratio : {1.0, 1.51, 2.09, 2.76, 3.43, 4.27, 5.4})
        if (ratio * now.step < 0.4)
            sum += std::sin(turn * ratio * now.cycles) * std::exp(-ratio * now.progress) / std::sqrt(ratio);
    return sum;
}

/// A glassy chime that mellows to a pure tone.
double bell(const Moment& now) {
    // The depth of the modulation falls from 1.2 to about 0.001 over the layer, which leaves a
    // near-pure sine.
    const double brightness = 1.2 * std::exp(-7 * now.progress);
    return std::sin(turn * now.cycles + brightness * std::sin(turn * 3 * now.cycles));
}

/// Random clicks of random strength, `pitch` of them a second.
double crackle(const Moment& now) {
    // Even noise falls within `step` of zero with a chance of `step`, so 441 Hz gives about one
    // click in 100 samples. The division stretches those few values back to -1 to 1.
    return std::abs(now.noise) < now.step ? now.noise / now.step : 0;
}

/// A hoarse throat: vocal cords with a rattle an octave below, and breath, through the mouth's resonances.
Oscillator voice(const Layer& layer) {
    // The filters live inside the closure and keep their state between calls. The layer is held by
    // reference and must outlive the oscillator.
    return [&layer, jaw = Filter(), tongue = Filter(), lips = Filter(2500, 8)](const Moment& now) mutable {
        const double cords = saw(now.cycles, now.step);
        const double rattle = 1 + 0.5 * std::sin(turn * now.cycles / 2);
        // Breath is scaled by the cords, so it pulses with each cycle instead of hissing evenly.
        const double air = cords * rattle + 0.35 * now.noise * (1 + cords);
        jaw.tune(hertzAt(layer.jaw, now.progress), 6);
        tongue.tune(hertzAt(layer.tongue, now.progress), 8);
        return jaw(air).band - 0.8 * tongue(air).band + 0.3 * lips(air).band;
    };
}

Oscillator oscillatorFor(const Layer& layer) {
    // Built afresh on each call, so every signal starts with its own voice filters. The square is
    // a saw minus itself half a cycle on: at phase 0.25 that is -0.5 - 0.5 = -1.
    const std::map<std::string, Oscillator> oscillators{
        {"sine", [](const Moment& now) { return std::sin(turn * now.cycles); }},
        {"saw", [](const Moment& now) { return saw(now.cycles, now.step); }},
        {"square",
         [](const Moment& now) { return saw(now.cycles, now.step) - saw(now.cycles + 0.5, now.step); }},
        {"noise", [](const Moment& now) { return now.noise; }},
        {"crackle", crackle},
        {"metal", metal},
        {"bell", bell},
        {"voice", voice(layer)},
    };
    if (!oscillators.contains(layer.source))
        throw std::runtime_error("unknown source " + layer.source);
    return oscillators.at(layer.source);
}

// Splits the curve into equal segments and blends the two points around `progress`. For {100, 200,
// 400} at 0.75 the position is 1.5, halfway from 200 to 400: valueAt gives 300 and hertzAt 283.
// The min keeps a progress of 1, or a curve of one point, inside the list. The curve must not be
// empty.
template <class Blend>
double interpolate(const Curve& curve, double progress, Blend blend) {
    const double position = progress * static_cast<double>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return blend(curve[index], curve[std::min(index + 1, curve.size() - 1)], position - std::floor(position));
}

} // namespace

double valueAt(const Curve& curve, double progress) {
    return interpolate(curve, progress,
                       [](double from, double to, double t) { return std::lerp(from, to, t); });
}

// Points must be above zero, because the blend is a power of their ratio.
double hertzAt(const Curve& curve, double progress) {
    return interpolate(curve, progress,
                       [](double from, double to, double t) { return from * std::pow(to / from, t); });
}

Signal synthesise(const Layer& layer, double semitones, std::mt19937& random) {
    const auto noise = [&random] { return 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1; };
    const Oscillator oscillator = oscillatorFor(layer);
    Filter wander(35);
    constexpr double wanderToUnit = 40;

    Signal signal(toSamples(layer.len));
    // Phases are summed step by step rather than computed as time times frequency, so a changing
    // pitch bends the wave without a jump.
    double cycles = 0;
    double wobbles = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double progress = toSeconds(i) / layer.len;
        wobbles += hertzAt(layer.rate, progress) / sampleRate;
        const double wobble = std::sin(turn * wobbles);
        // Noise is drawn even when `rough` is 0, so that setting does not shift the random numbers
        // the oscillator receives.
        const double bend = layer.vibrato * wobble + layer.rough * wanderToUnit * wander(noise()).low;
        // Twelve semitones double the frequency: 440 Hz raised by 12 is 880 Hz, or about 0.02
        // cycles a sample.
        const double step = hertzAt(layer.pitch, progress) * std::exp2((semitones + bend) / 12) / sampleRate;
        // Tremolo only lowers the volume: at 0.5 the factor swings between 0.5 and 1.
        const double swell = 1 - layer.tremolo * (1 - wobble) / 2;
        signal[i] = static_cast<float>(swell * oscillator({progress, cycles, step, noise()}));
        cycles += step;
    }
    return signal;
}

} // namespace soundc
