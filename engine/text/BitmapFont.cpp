/*
 * Builds a font from a JSON description and draws each letter as a cell of one shared picture,
 * whatever size is asked for.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Assets.h"
#include "engine/render/Painter.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<BitmapFont> BitmapFont::parse(std::string_view json, Assets& assets) try {
    const auto file = nlohmann::json::parse(json);
    BitmapFont font;
    font.picture_ = &assets.picture(file.at("picture").get<std::string>());
    font.lineHeight_ = file.at("lineHeight");
    for (const auto& [code, numbers] : file.at("glyphs").items()) {
        const auto [x, y, width, height, left, top, advance] = numbers.get<std::array<float, 7>>();
        // Keys are decimal code points, so "65" is the letter A; a cell at x 10 with a width of 8
        // ends at 18.
        font.glyphs_[static_cast<char32_t>(std::stoul(code))] = {
            {{x, y}, {x + width, y + height}}, {left, top}, advance};
    }
    return font;
} catch (const std::exception&) {
    return std::nullopt;
}

void BitmapFont::draw(Painter& painter, char32_t letter, float, Vec2 pen, const Transform& toScreen,
                      const Paint& paint) const {
    if (const auto found = glyphs_.find(letter); found != glyphs_.end()) {
        const Glyph& glyph = found->second;
        // The pen is half way up the line, while offsets run down from its top: with a line height
        // of 20 and an offset of 4, the corner is 6 above the pen.
        const Vec2 corner = pen + Vec2{glyph.offset.x, lineHeight_ / 2 - glyph.offset.y};
        painter.cell(*picture_, glyph.cell, toScreen * Transform{{1, 0}, {0, -1}, corner}, paint);
    }
}

} // namespace engine
