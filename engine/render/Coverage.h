#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// Roughly where an image has any paint, so that its clear parts need not be drawn.
class Coverage {
public:
    Coverage() = default;
    explicit Coverage(const Image& image);

    bool isOpaque() const { return opaque_; }
    /// Rectangles of a cell that do not overlap and outside which all is clear. Valid until the next call.
    const std::vector<Rect>& paintedParts(const Rect& cell) const;

private:
    /// Around the paint in an area; empty when there is none.
    Rect boundsOfPaint(const Rect& area) const;
    /// Adds the paint in an area whole or, where that leaves much out, in smaller parts.
    void collect(const Rect& area, std::vector<Rect>& parts) const;
    /// Enters the known cell `known` in the first free slot from its hash on.
    void index(int known) const;

    Size size_;
    bool opaque_ = false;
    std::vector<std::uint8_t> tiles_; ///< Not 0 where a tile has paint.
    mutable std::vector<std::pair<Rect, std::vector<Rect>>> knownParts_;
    /// An open-addressed index of `knownParts_`, kept at most half full; -1 where free.
    mutable std::vector<int> slots_ = std::vector<int>(16, -1);
};

} // namespace engine
