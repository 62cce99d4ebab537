#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace vortanel::monkey {

/// The monkey's own dice. They do without the library's distributions, so a seed means the same everywhere.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : engine_(seed) {}

    std::uint32_t any() { return static_cast<std::uint32_t>(engine_()); }
    int below(std::size_t count) { return static_cast<int>(any() % count); }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(below(10000)) / 10000;
    }
    const auto& oneOf(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 engine_;
};

} // namespace vortanel::monkey
