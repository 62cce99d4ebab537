/*
 * Records which 4 by 4 pixel tiles of an image hold paint, then turns a cell into the rectangles
 * worth drawing. The constructor fills the tile map once. A request first looks the cell up in a
 * hash index; if it is new, the cell is divided recursively, its pieces are shrunk to their paint
 * and the result is kept for good. Requests are const but write to this mutable cache, so calls on
 * one object must not run at the same time.
 */
#include "engine/render/Coverage.h"

#include <bit>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr int tileSide = 4;
constexpr float smallestDivided = 48;

int tilesAcross(float pixels) {
    return (static_cast<int>(pixels) + tileSide - 1) / tileSide;
}

/// Of a cell's edges as they are, each mixed on its own so that the four multiply side by side.
std::size_t hashOf(const Rect& cell) {
    const auto mixed = [](float edge, std::uint64_t factor) {
        return std::bit_cast<std::uint32_t>(edge) * factor;
    };
    const std::uint64_t hash = mixed(cell.min.x, 0x9E3779B97F4A7C15) ^ mixed(cell.min.y, 0xC2B2AE3D27D4EB4F) ^
                               mixed(cell.max.x, 0x165667B19E3779F9) ^ mixed(cell.max.y, 0x27D4EB2F165667C5);
    return static_cast<std::size_t>(hash >> 32);
}

/// What a part costs to draw, in pixels: those along its edges count several times over.
float costOf(const Rect& part) {
    const auto [width, height] = part.size();
    return width * height + 8 * (width + height) + 400;
}

} // namespace

Coverage::Coverage(const Image& image)
    : size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      tiles_(static_cast<std::size_t>(tilesAcross(size_.width)) * tilesAcross(size_.height)) {
    // An AND over all alphas stays 255 just when all are 255; an OR per tile leaves 0 just when
    // the tile is wholly clear.
    std::uint8_t alphaOfAll = 255;
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* tiles =
            tiles_.data() + static_cast<std::ptrdiff_t>(y / tileSide) * tilesAcross(size_.width);
        const Pixel* row = &image.at(0, y);
        for (int x = 0, width = image.width; x < width; ++x) {
            alphaOfAll &= row[x].alpha;
            tiles[x / tileSide] |= row[x].alpha;
        }
    }
    opaque_ = alphaOfAll == 255;
}

const std::vector<Rect>& Coverage::paintedParts(const Rect& cell) const {
    // The slot count starts at 16 and doubles, so this mask can replace a modulo. At least half
    // the slots stay free, so probing meets a -1 and stops.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hashOf(cell) & mask; slots_[slot] >= 0; slot = (slot + 1) & mask)
        if (const auto& [known, parts] = knownParts_[slots_[slot]]; known == cell)
            return parts;
    auto& parts = knownParts_.emplace_back(cell, std::vector<Rect>()).second;
    collect(cell.intersection(Rect::of(size_)), parts);
    // Eight cells fit in 16 slots. The ninth makes 18 > 16, so the table doubles and all cells are
    // entered again, because their slots depend on the mask.
    if (2 * knownParts_.size() <= slots_.size()) {
        index(static_cast<int>(knownParts_.size()) - 1);
    } else {
        slots_.assign(2 * slots_.size(), -1);
        for (int known = 0; known < std::ssize(knownParts_); ++known)
            index(known);
    }
    return parts;
}

void Coverage::index(int known) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashOf(knownParts_[known].first) & mask;
    while (slots_[slot] >= 0)
        slot = (slot + 1) & mask;
    slots_[slot] = known;
}

void Coverage::collect(const Rect& area, std::vector<Rect>& parts) const {
    const Rect whole = boundsOfPaint(area);
    if (whole.empty())
        return;
    const auto [width, height] = whole.size();
    std::vector<Rect> smaller;
    if (!opaque_ && std::max(width, height) > smallestDivided) {
        Rect first = whole, second = whole;
        if (width > height)
            first.max.x = second.min.x = std::floor(whole.min.x + width / 2);
        else
            first.max.y = second.min.y = std::floor(whole.min.y + height / 2);
        collect(first, smaller);
        collect(second, smaller);
    }
    // If a whole of 100 by 100 costs 12000 and two parts of 20 by 100 cost 3360 each, the split
    // saves enough to stay. Above 95 percent of the whole's cost it is given up.
    if (smaller.empty() || std::transform_reduce(smaller.begin(), smaller.end(), 0.f, std::plus(), costOf) >
                               0.95f * costOf(whole))
        smaller = {whole};
    parts.insert(parts.end(), smaller.begin(), smaller.end());
}

// Filtering spreads paint over one more pixel all round, also into the area from just outside it.
Rect Coverage::boundsOfPaint(const Rect& area) const {
    constexpr Vec2 spread{1, 1};
    const Rect reach = Rect{area.min - spread, area.max + spread}.intersection(Rect::of(size_));
    const int columns = tilesAcross(size_.width);
    // Starts inside out, so that painted tiles pull its edges outwards. Tile column 3 begins at
    // pixel 12 and, with the spread, reaches from 11 to 17.
    Rect painted{area.max, area.min};
    for (int row = static_cast<int>(reach.min.y) / tileSide; row < tilesAcross(reach.max.y); ++row)
        for (int column = static_cast<int>(reach.min.x) / tileSide; column < tilesAcross(reach.max.x);
             ++column)
            if (tiles_[row * columns + column] != 0) {
                const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * tileSide;
                painted = {{std::min(painted.min.x, corner.x - 1), std::min(painted.min.y, corner.y - 1)},
                           {std::max(painted.max.x, corner.x + tileSide + 1),
                            std::max(painted.max.y, corner.y + tileSide + 1)}};
            }
    return area.empty() ? area : painted.intersection(area);
}

} // namespace engine
