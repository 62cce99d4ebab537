#pragma once

#include "engine/text/Font.h"

#include <optional>
#include <string_view>
#include <unordered_map>

namespace engine {

class Assets;
class Picture;

/// Letters cut from a picture, as listed in a `.fnt` file.
class BitmapFont : public Font {
public:
    /// Nothing when the file is damaged.
    static std::optional<BitmapFont> parse(std::string_view json, Assets& assets);

    bool has(char32_t letter) const override { return glyphs_.contains(letter); }
    float advance(char32_t letter, float) const override {
        return has(letter) ? glyphs_.at(letter).advance : 0;
    }
    float lineHeight(float) const override { return lineHeight_; }
    void draw(Painter& painter, char32_t letter, float size, Vec2 pen, const Transform& toScreen,
              const Paint& paint) const override;

private:
    struct Glyph {
        Rect cell;
        Vec2 offset; ///< From the top of the line, y down.
        float advance;
    };

    const Picture* picture_ = nullptr;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
