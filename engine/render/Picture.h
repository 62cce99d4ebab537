#pragma once

#include "engine/render/Coverage.h"

#include <functional>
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

/// A PNG file. Its size is known at once; it is decoded only if it comes to be drawn.
class Picture {
public:
    /// Gives the bytes of the file, on any thread.
    using Source = std::function<std::string()>;

    /// Nothing when the file does not even begin like a picture.
    static std::optional<Picture> fromPng(std::string_view name, Source source);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// Nothing when the file turns out to be damaged. Safe from any thread.
    std::optional<Image> decode() const { return source_ ? Image::fromPng(source_()) : Image{}; }

    /// Kept here by `Textures`, which would otherwise look them up for every quad.
    mutable Placement placement;
    mutable Coverage coverage;

private:
    std::string name_;
    Source source_;
    Size size_;
};

} // namespace engine
