#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The contents of an `.ssbp` file: cut-out figures with every frame already posed by the art compiler.
struct AnimationSet {
    static constexpr int framesPerSecond = 60;

    /// One cut-out in one frame.
    struct Piece {
        std::uint16_t left, top, width, height; ///< Its cell on the clip's sheet.
        float a, b, c, d, x, y;                 ///< From cell pixels (y down) to the figure (y up).
        std::uint8_t red, green, blue, opacity;
        std::uint32_t additive;
    };

    struct Clip {
        std::string name;
        std::uint32_t sheet = 0;
        std::vector<std::vector<Piece>> frames; ///< Both ends included: the last is the pose it ends in.
    };

    std::vector<std::string> sheets; ///< A PNG file for each figure.
    std::vector<Clip> clips;

    std::string encode() const;
    /// Nothing when the bytes are not a whole, consistent set.
    static std::optional<AnimationSet> decode(std::string_view bytes);
};

} // namespace engine
