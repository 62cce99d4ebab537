#pragma once

#include "engine/core/Background.h"
#include "engine/render/Coverage.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Where an image lies among the renderer's textures.
struct Placement {
    unsigned texture = 0;
    Vec2 corner;             ///< In texture coordinates.
    Vec2 texel;              ///< The size of one pixel, likewise.
    unsigned generation = 0; ///< Of the textures that it was placed among.

    Vec2 locate(Vec2 pixel) const { return {corner.x + pixel.x * texel.x, corner.y + pixel.y * texel.y}; }
};

/// A PNG file. Its size is known at once; it is decoded only if it comes to be drawn, or asked for ahead.
class Picture {
public:
    /// Gives the bytes of the file, on any thread.
    using Source = std::function<std::string()>;

    /// The pixels, with what drawing them needs to know.
    struct Decoded {
        std::optional<Image> image; ///< Nothing when the file is damaged.
        Coverage coverage = image ? Coverage(*image) : Coverage();
        bool isBlank = !image || image->isBlank();
    };

    /// The first bytes of a PNG file, which hold its size.
    static constexpr std::size_t headerBytes = 24;

    /// Nothing when the file does not even begin like a picture. `header` is at least the file's first
    /// `headerBytes`, where it has that many; the rest is read only to be decoded.
    static std::optional<Picture> fromPng(std::string_view name, std::string_view header, Source source);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// Nothing when the file turns out to be damaged. Safe from any thread.
    std::optional<Image> decode() const { return decodeFrom(source_); }

    /// Starts decoding on one of a few background threads, unless that has begun already, and counts it as
    /// asked for in the current round. These and `takeDecoded` are for the main thread.
    void decodeAhead() const;
    /// Begins a round of asking, and gives its number.
    static unsigned beginAskingRound();
    /// Lets go of what is decoding ahead, or has been decoded, unless it was asked for in `round` or after.
    void forgetAheadAskedBefore(unsigned round) const;
    bool isDecodingAhead() const { return ahead_.has_value(); }
    bool isDecodedAhead() const;
    /// What the background decoded, waiting for it if it has begun; otherwise decodes now.
    Decoded takeDecoded() const;

    /// Kept here by `Textures`, which would otherwise look them up for every quad.
    mutable Placement placement;
    mutable Coverage coverage;

private:
    static std::optional<Image> decodeFrom(const Source& source) {
        return source ? Image::fromPng(source()) : Image{};
    }

    std::string name_;
    Source source_;
    Size size_;
    mutable std::optional<Ahead<Decoded>> ahead_;
    mutable unsigned askedInRound_ = 0;
};

} // namespace engine
