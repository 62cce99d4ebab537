#include "engine/render/Coverage.h"

namespace engine {
namespace {

constexpr int tileSide = 4;

int tilesAcross(float pixels) {
    return (static_cast<int>(pixels) + tileSide - 1) / tileSide;
}

} // namespace

Coverage::Coverage(const Image& image)
    : size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      tiles_(static_cast<std::size_t>(tilesAcross(size_.width)) * tilesAcross(size_.height)) {
    std::uint8_t alphaOfAll = 255;
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* tiles = tiles_.data() + y / tileSide * tilesAcross(size_.width);
        const Pixel* row = &image.at(0, y);
        for (int x = 0, width = image.width; x < width; ++x) {
            alphaOfAll &= row[x].alpha;
            tiles[x / tileSide] |= row[x].alpha;
        }
    }
    opaque_ = alphaOfAll == 255;
}

Rect Coverage::paintedPart(const Rect& cell) const {
    for (const auto& [known, part] : knownParts_)
        if (known == cell)
            return part;
    return knownParts_.emplace_back(cell, findPaintedPart(cell)).second;
}

// A pixel is added all round, which filtering spreads the paint over.
Rect Coverage::findPaintedPart(const Rect& cell) const {
    const Rect within = cell.intersection(Rect::of(size_));
    const int columns = tilesAcross(size_.width);
    Rect painted{within.max, within.min};
    for (int row = static_cast<int>(within.min.y) / tileSide; row < tilesAcross(within.max.y); ++row)
        for (int column = static_cast<int>(within.min.x) / tileSide; column < tilesAcross(within.max.x);
             ++column)
            if (tiles_[row * columns + column] != 0) {
                const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * tileSide;
                painted = {{std::min(painted.min.x, corner.x - 1), std::min(painted.min.y, corner.y - 1)},
                           {std::max(painted.max.x, corner.x + tileSide + 1),
                            std::max(painted.max.y, corner.y + tileSide + 1)}};
            }
    return within.empty() ? Rect{} : painted.intersection(within);
}

} // namespace engine
