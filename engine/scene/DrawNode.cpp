/*
 * Keeps each shape as a transform of the unit square, so that drawing only has to map it to the
 * screen.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Painter.h"

#include <cmath>

namespace engine {

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color, int opacity) {
    const Vec2 along = to - from;
    // The normal, scaled to half the thickness, which is at least 0.5. From (0, 0) to (10, 0) with
    // radius 2 it is (0, 2), so the square's corner lands on (0, -2) and its sides are (10, 0) and
    // (0, 4).
    const Vec2 across = Vec2{-along.y, along.x} * (std::max(radius, 0.5f) / std::hypot(along.x, along.y));
    shapes_.push_back({{along, across * 2, from - across}, false, color, opacity});
}

void DrawNode::drawRect(Rect rect, Color color, int opacity) {
    shapes_.push_back({{{rect.size().width, 0}, {0, rect.size().height}, rect.min}, false, color, opacity});
}

void DrawNode::drawDot(Vec2 center, float radius, Color color, int opacity) {
    shapes_.push_back(
        {{{2 * radius, 0}, {0, 2 * radius}, center - Vec2{radius, radius}}, true, color, opacity});
}

void DrawNode::draw(Painter& painter, const Transform& toScreen) {
    for (const Shape& shape : shapes_) {
        const Paint paint{shape.color, shape.opacity * opacity() / 255};
        if (shape.round)
            painter.disc(toScreen * shape.fromUnitSquare, paint);
        else
            painter.fill(toScreen * shape.fromUnitSquare, Rect::of({1, 1}), paint);
    }
}

} // namespace engine
