#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"

#include <array>
#include <functional>

namespace engine {

struct Paint {
    Color color = white;
    int opacity = 255;
    bool additive = false;
};

/// What nodes draw with. It fills a draw list, leaving out whatever is clear or out of view.
class Painter {
public:
    Painter(DrawList& list, Textures& textures, Size screen, float pixelsPerPoint);

    float pixelsPerPoint() const { return pixelsPerPoint_; }
    Textures& textures() { return textures_; }
    bool isInView(const Rect& onScreen) const { return !onScreen.intersection(state_.clip).empty(); }

    /// Draws a cell of a picture; the transform takes pixels from the cell's top-left corner, y down.
    void cell(const Picture& picture, const Rect& cell, const Transform& toScreen, const Paint& paint);
    /// The same for a cell that may be mostly clear: only its painted parts are drawn.
    void picture(const Picture& picture, const Rect& cell, const Transform& toScreen, const Paint& paint);
    /// Draws a triangle of a picture; corners and transform are in its pixels.
    void triangle(const Picture& picture, const std::array<Vec2, 3>& corners, const Transform& toScreen,
                  const Paint& paint);
    void glyph(const Textures::Glyph& glyph, const Transform& toScreen, const Paint& paint);
    void fill(const Transform& toScreen, const Rect& area, const Paint& paint);
    /// The disc that fits the unit square.
    void disc(const Transform& toScreen, const Paint& paint);

    /// Draws `content` within a rectangle of the screen; not at all if that is out of view.
    void clipped(const Rect& onScreen, const std::function<void()>& content);
    /// Draws `content` where `stencil` paints more than the threshold or, inverted, everywhere else.
    void masked(const std::function<void()>& stencil, bool inverted, float alphaThreshold,
                const std::function<void()>& content);

private:
    void quad(const Placement& placement, const Rect& texels, const Transform& toScreen, const Rect& area,
              const Paint& paint);
    DrawList::Vertex* addQuad(unsigned texture);
    void drawPass(DrawList::Mode mode, int where, const std::function<void()>& shapes);

    DrawList& list_;
    Textures& textures_;
    float pixelsPerPoint_;
    DrawList::State state_;
};

} // namespace engine
