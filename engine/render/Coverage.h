#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// Roughly where an image has any paint, so that its clear margins need not be drawn.
class Coverage {
public:
    Coverage() = default;
    explicit Coverage(const Image& image);

    bool isOpaque() const { return opaque_; }
    /// The part of a cell outside which all is clear.
    Rect paintedPart(const Rect& cell) const;

private:
    Rect findPaintedPart(const Rect& cell) const;

    Size size_;
    bool opaque_ = false;
    std::vector<std::uint8_t> tiles_; ///< Not 0 where a tile has paint.
    mutable std::vector<std::pair<Rect, Rect>> knownParts_;
};

} // namespace engine
