#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Painter;
struct Paint;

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
};

} // namespace engine
