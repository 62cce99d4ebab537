/*
 * Changes the length of sounds, measures them and writes them to disk. The length of the first
 * channel stands for both, so whatever alters one channel must alter the other alike.
 */
#include "tools/sound/Sound.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace soundc {

void resize(Sound& sound, std::size_t length) {
    for (Signal& channel : sound)
        channel.resize(length);
}

float magnitude(const Sound& sound, std::size_t index) {
    return std::max(std::abs(sound[0][index]), std::abs(sound[1][index]));
}

// With a `length` of 100, sample 250 is added to sample 50, so a tail longer than the loop wraps
// several times. `length` must not be zero unless the sound is empty.
void foldLoop(Sound& sound, std::size_t length) {
    for (Signal& channel : sound)
        for (std::size_t i = length; i < channel.size(); ++i)
            channel[i % length] += channel[i];
    resize(sound, length);
}

// Both channels are cut at the same samples, found from the louder one. A sound that stays below
// the first threshold ends up empty.
void trim(Sound& sound) {
    std::size_t first = 0;
    std::size_t end = sound[0].size();
    while (first < end && magnitude(sound, first) < fromDecibels(-50))
        ++first;
    while (first < end && magnitude(sound, end - 1) < fromDecibels(-60))
        --end;

    resize(sound, end);
    for (Signal& channel : sound) {
        channel.erase(channel.begin(), channel.begin() + static_cast<std::ptrdiff_t>(first));
        // The gain rises over 0.5 ms and falls over the last 10 ms, so the first and last samples
        // are exactly 0.
        for (std::size_t i = 0; i < channel.size(); ++i)
            channel[i] *= static_cast<float>(
                std::min({1.0, toSeconds(i) / 0.0005, toSeconds(channel.size() - 1 - i) / 0.01}));
    }
}

void writeWav(const Sound& sound, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    // Writes the low byte first, as WAV requires: 44100 becomes 44 AC 00 00 in hex.
    const auto put = [&file](long value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.put(static_cast<char>(value >> (8 * i)));
    };
    constexpr long frameBytes = 4;
    const long dataBytes = std::ssize(sound[0]) * frameBytes;

    file << "RIFF";
    // The 36 counts the header bytes that follow this field.
    put(36 + dataBytes, 4);
    file << "WAVEfmt ";
    put(16, 4); // size of this chunk
    put(1, 2);  // PCM
    put(2, 2);  // channels
    put(sampleRate, 4);
    put(sampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2); // bits a sample
    file << "data";
    put(dataBytes, 4);
    // Clamping keeps an overloaded sample from wrapping round to the opposite sign: 1.5 is written
    // as 32767.
    for (std::size_t i = 0; i < sound[0].size(); ++i)
        for (const Signal& channel : sound)
            put(std::lround(std::clamp(channel[i], -1.0f, 1.0f) * 32767), 2);

    // A stream that has failed stays failed, so this one check also covers the opening and every
    // earlier write.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace soundc
