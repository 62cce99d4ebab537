#include "engine/render/Picture.h"

#include "engine/core/Events.h"

namespace engine {
namespace {

constexpr int tileSide = 4;
constexpr std::uint32_t longestSide = 8192;

int tilesAcross(float pixels) {
    return (static_cast<int>(pixels) + tileSide - 1) / tileSide;
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

} // namespace

std::optional<Picture> Picture::fromPng(std::string_view name, std::string bytes) {
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG"))
        return std::nullopt;
    const std::uint32_t width = bigEndian(bytes.substr(16, 4)), height = bigEndian(bytes.substr(20, 4));
    if (width > longestSide || height > longestSide)
        return std::nullopt;
    Picture picture;
    picture.name_ = name;
    picture.png_ = std::move(bytes);
    picture.size_ = {static_cast<float>(width), static_cast<float>(height)};
    return picture;
}

Image Picture::decode() const {
    auto image = png_.empty() ? Image{} : Image::fromPng(png_);
    if (!image) {
        report(EventKind::Missing, name_);
        return {};
    }
    const int columns = tilesAcross(size_.width);
    paintedTiles_.assign(static_cast<std::size_t>(columns) * tilesAcross(size_.height), false);
    opaque_ = true;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t alpha = image->at(x, y).alpha;
            opaque_ &= alpha == 255;
            if (alpha != 0)
                paintedTiles_[y / tileSide * columns + x / tileSide] = true;
        }
    return std::move(*image);
}

Rect Picture::paintedPart(const Rect& cell) const {
    for (const auto& [known, part] : paintedParts_)
        if (known == cell)
            return part;
    if (paintedTiles_.empty())
        return {};
    const Rect within = cell.intersection(Rect::of(size_));
    const int columns = tilesAcross(size_.width);
    Rect painted{within.max, within.min};
    for (int row = static_cast<int>(within.min.y) / tileSide; row < tilesAcross(within.max.y); ++row)
        for (int column = static_cast<int>(within.min.x) / tileSide; column < tilesAcross(within.max.x);
             ++column)
            if (paintedTiles_[row * columns + column]) {
                const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * tileSide;
                painted = {{std::min(painted.min.x, corner.x - 1), std::min(painted.min.y, corner.y - 1)},
                           {std::max(painted.max.x, corner.x + tileSide + 1),
                            std::max(painted.max.y, corner.y + tileSide + 1)}};
            }
    return paintedParts_.emplace_back(cell, painted.intersection(within)).second;
}

} // namespace engine
