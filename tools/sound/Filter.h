#pragma once

#include "tools/sound/Sound.h"

#include <numbers>

namespace soundc {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    /// The three bands add up to the input.
    struct Bands {
        double low, band, high;
    };

    static constexpr double flat = 0.707;

    explicit Filter(double hertz = 1000, double resonance = flat) { tune(hertz, resonance); }

    void tune(double hertz, double resonance = flat) {
        slope = std::tan(std::numbers::pi * std::fmin(hertz / sampleRate, 0.45));
        damping = 1 / resonance;
    }

    Bands operator()(double input) {
        const double high = (input - (damping + slope) * first - second) / (1 + slope * (slope + damping));
        const double band = slope * high + first;
        const double low = slope * band + second;
        first = band + slope * high;
        second = low + slope * band;
        return {low, band * damping, high};
    }

private:
    double slope = 0;
    double damping = 0;
    double first = 0;
    double second = 0;
};

} // namespace soundc
