/*
 * Turns drawing calls into quads of four vertices, gathered into batches that share one state.
 * Pictures, fills and discs are first tested for opacity and view; then their texture is looked up
 * and `addQuad` extends the last batch or starts a new one. `clipped` and `masked` alter the
 * shared state around a callback and put it back, so nested content inherits what surrounds it.
 * Constructing a painter empties the list it is given.
 */
#include "engine/render/Painter.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

using Mode = DrawList::Mode;

/// Doing without blending or filtering is worth a batch of its own only for a large picture.
constexpr float largeWidth = 512;

// The axes must match exactly, so a scale or turn fails; the origin may be almost a hundredth of a
// pixel off, to absorb rounding.
bool fallsOnPixels(const Transform& toScreen, float pixelsPerPoint) {
    const auto isWhole = [](float pixels) { return std::abs(pixels - std::round(pixels)) < 0.01f; };
    return toScreen.right * pixelsPerPoint == Vec2{1, 0} && toScreen.up * pixelsPerPoint == Vec2{0, -1} &&
           isWhole(toScreen.origin.x * pixelsPerPoint) && isWhole(toScreen.origin.y * pixelsPerPoint);
}

Pixel premultiplied(const Paint& paint) {
    // At opacity 128 a component of 200 becomes 100. Additive paint scales its colours the same
    // way but gets alpha 0.
    const auto scaled = [&](int component) {
        return static_cast<std::uint8_t>(component * paint.opacity / 255);
    };
    return {scaled(paint.color.red), scaled(paint.color.green), scaled(paint.color.blue),
            scaled(paint.additive ? 0 : 255)};
}

} // namespace

Painter::Painter(DrawList& list, Textures& textures, Size screen, float pixelsPerPoint)
    : list_(list), textures_(textures), pixelsPerPoint_(pixelsPerPoint), state_{.clip = Rect::of(screen)} {
    list_.vertices.clear();
    list_.batches.clear();
}

DrawList::Vertex* Painter::addQuad(unsigned texture) {
    state_.texture = texture;
    auto& batches = list_.batches;
    const auto quad = static_cast<int>(list_.vertices.size() / 4);
    // The first test also guards `back()`: quad 0 opens a block, so an empty batch list is not
    // read. A block's 16384 quads have 65536 vertices, the full range of a 16-bit index.
    if (quad % DrawList::quadsInBlock == 0 || batches.back().state != state_)
        batches.push_back({state_, quad, 0});
    ++batches.back().quads;
    list_.vertices.resize(list_.vertices.size() + 4);
    // Valid until the next quad is added, since growing the vector may move it.
    return &list_.vertices.back() - 3;
}

void Painter::quad(const Placement& placement, const Rect& texels, const Transform& toScreen,
                   const Rect& area, const Paint& paint) {
    if (placement.texture == 0)
        return;
    const Vec2 corner = toScreen(area.min), across = toScreen.right * area.size().width,
               down = toScreen.up * area.size().height;
    const Vec2 first = placement.locate(texels.min), last = placement.locate(texels.max);
    const Pixel color = premultiplied(paint);
    DrawList::Vertex* vertex = addQuad(placement.texture);
    vertex[0] = {corner, first, color};
    vertex[1] = {corner + across, {last.x, first.y}, color};
    vertex[2] = {corner + down, {first.x, last.y}, color};
    vertex[3] = {corner + across + down, last, color};
}

void Painter::cell(const Picture& picture, const Rect& cell, const Transform& toScreen, const Paint& paint) {
    const Rect area = Rect::of(cell.size());
    if (paint.opacity > 0 && isInView(toScreen.bounds(area)))
        quad(textures_.place(picture), cell, toScreen, area, paint);
}

void Painter::picture(const Picture& picture, const Rect& cell, const Transform& toScreen,
                      const Paint& paint) {
    if (paint.opacity <= 0 || !isInView(toScreen.bounds(Rect::of(cell.size()))))
        return;
    const Placement& placement = textures_.place(picture);
    const DrawList::State usual = state_;
    if (cell.size().width >= largeWidth) {
        // Only plain blending is replaced, so that a stencil pass keeps its mode.
        if (state_.mode == Mode::Blend && picture.coverage.isOpaque() && paint.opacity == 255 &&
            !paint.additive)
            state_.mode = Mode::Replace;
        // Shifting by the cell's corner tests the picture's own texel grid: a cell that begins at
        // 0.5 has its texels between pixels even when its corner falls on one.
        state_.filtered = !fallsOnPixels(toScreen * Transform{.origin = cell.min * -1}, pixelsPerPoint_);
    }
    for (const Rect& part : picture.coverage.paintedParts(cell))
        quad(placement, part, toScreen, {part.min - cell.min, part.max - cell.min}, paint);
    state_ = usual;
}

void Painter::triangle(const Picture& picture, const std::array<Vec2, 3>& corners, const Transform& toScreen,
                       const Paint& paint) {
    if (paint.opacity <= 0 || !isInView(toScreen.bounds(Rect::of(picture.size()))))
        return;
    const Placement& placement = textures_.place(picture);
    if (placement.texture == 0)
        return;
    const Pixel color = premultiplied(paint);
    DrawList::Vertex* vertex = addQuad(placement.texture);
    // The third corner comes twice, so half of the quad has no area and one triangle remains.
    for (const Vec2 corner : {corners[0], corners[1], corners[2], corners[2]})
        *vertex++ = {toScreen(corner), placement.locate(corner), color};
}

void Painter::glyph(const Textures::Glyph& glyph, const Transform& toScreen, const Paint& paint) {
    quad(glyph.placement, Rect::of(glyph.size), toScreen, Rect::of(glyph.size), paint);
}

void Painter::fill(const Transform& toScreen, const Rect& area, const Paint& paint) {
    // All four corners sample the middle of the disc, so the colour is even. Sharing that texture
    // lets fills and discs join one batch.
    constexpr Vec2 middle{Textures::discSide / 2.f, Textures::discSide / 2.f};
    if (paint.opacity > 0 && isInView(toScreen.bounds(area)))
        quad(textures_.disc(), {middle, middle}, toScreen, area, paint);
}

void Painter::disc(const Transform& toScreen, const Paint& paint) {
    constexpr Rect unit = Rect::of({1, 1});
    if (paint.opacity > 0 && isInView(toScreen.bounds(unit)))
        quad(textures_.disc(), Rect::of({Textures::discSide, Textures::discSide}), toScreen, unit, paint);
}

void Painter::clipped(const Rect& onScreen, const std::function<void()>& content) {
    if (!isInView(onScreen))
        return;
    // Nested clips can shrink the area but not widen it.
    const Rect outer = std::exchange(state_.clip, state_.clip.intersection(onScreen));
    content();
    state_.clip = outer;
}

void Painter::drawPass(Mode mode, int where, const std::function<void()>& shapes) {
    state_.mode = mode;
    state_.stencil = where;
    shapes();
}

// The stencil is counted up under the shape and back down afterwards. Content is drawn where it was raised
// or, inverted, where it was not. Masks can lie inside others as long as the outer ones are not inverted.
void Painter::masked(const std::function<void()>& stencil, bool inverted, float alphaThreshold,
                     const std::function<void()>& content) {
    const DrawList::State outer = state_;
    const std::size_t vertices = list_.vertices.size(), batches = list_.batches.size();
    state_.masked = true;
    state_.alphaThreshold = alphaThreshold;
    // Outside other masks this raises pixels from 0 to 1, normal content goes where the count is
    // 1, and the last pass lowers 1 to 0. A raised pixel no longer has the count asked for, so
    // overlapping shapes count it once. `stencil` can run twice and must paint the same both
    // times.
    drawPass(Mode::RaiseStencil, outer.stencil, stencil);

    const std::size_t verticesWithStencil = list_.vertices.size();
    // A stencil without quads would hide all content, so the callback is not even run unless
    // inverted.
    if (inverted || verticesWithStencil > vertices)
        drawPass(outer.mode, outer.stencil + (inverted ? 0 : 1), content);
    if (list_.vertices.size() > verticesWithStencil) {
        drawPass(Mode::LowerStencil, outer.stencil + 1, stencil);
    } else {
        // No content was added, so the raising pass is dropped as well and needs no lowering.
        list_.vertices.resize(vertices);
        list_.batches.resize(batches);
    }
    state_ = outer;
}

} // namespace engine
