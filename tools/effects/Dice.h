#pragma once

#include <cstdint>

namespace effects {

/// Rolls that depend only on what they are for, so that every frame and every build agrees on them.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : seed_(seed) {}

    /// Independent dice for one purpose.
    Dice operator[](std::uint32_t purpose) const {
        std::uint32_t bits = (seed_ ^ purpose * 0x9e3779b9u) + 0x7f4a7c15u;
        bits = (bits ^ bits >> 16) * 0x85ebca6bu;
        bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
        return Dice(bits ^ bits >> 16);
    }
    /// From 0 up to 1.
    double roll() const { return seed_ / 4294967296.0; }
    /// From -1 up to 1.
    double swing() const { return 2 * roll() - 1; }

private:
    std::uint32_t seed_;
};

} // namespace effects
