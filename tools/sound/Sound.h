#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace soundc {

inline constexpr int sampleRate = 44100;

/// One channel of samples, with full scale at 1.
using Signal = std::vector<float>;

/// A left and a right channel of equal length.
using Sound = std::array<Signal, 2>;

inline std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) / sampleRate;
}

inline double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// Cuts the sound, or pads it with silence.
void resize(Sound& sound, std::size_t length);

/// The larger magnitude of the two channels at one sample.
float magnitude(const Sound& sound, std::size_t index);

/// Adds whatever rings on past `length` to the start, so that the sound repeats without a seam.
void foldLoop(Sound& sound, std::size_t length);

/// Drops the inaudible start and end of a sound and eases both cuts.
void trim(Sound& sound);

/// Writes 16-bit stereo PCM; throws if the file cannot be written.
void writeWav(const Sound& sound, const std::string& path);

} // namespace soundc
