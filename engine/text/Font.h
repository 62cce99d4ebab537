#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Textures.h"

#include <optional>

namespace engine {

class Painter;
struct Paint;

/// A letter's glyph and where it lands on the screen, which a label keeps while it stays where it is.
struct PlacedGlyph {
    Textures::Glyph glyph;
    Transform toScreen;
};

/// A source of letters. Sizes are in points; a bitmap font has one size and ignores the one asked for.
class Font {
public:
    virtual ~Font() = default;

    virtual bool has(char32_t letter) const = 0;
    virtual float advance(char32_t letter, float size) const = 0;
    virtual float lineHeight(float size) const = 0;
    /// `pen` is at the letter's left, half way up its line.
    virtual void draw(Painter& painter, char32_t letter, float size, Vec2 pen, const Transform& toScreen,
                      const Paint& paint) const = 0;
    /// What `draw` would draw, for a font whose letters are glyphs; nothing for any other.
    virtual std::optional<PlacedGlyph> place(Painter&, char32_t, float, Vec2, const Transform&) const {
        return std::nullopt;
    }
};

} // namespace engine
