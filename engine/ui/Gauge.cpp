/*
 * Fans triangles out from the centre to uncover a share of the picture, one for each eighth of a
 * turn begun.
 */
#include "engine/ui/Gauge.h"

#include "engine/render/Painter.h"

#include <cmath>
#include <numbers>

namespace engine {

Ref<Gauge> Gauge::create(std::string_view picture) {
    auto gauge = std::make_shared<Gauge>();
    gauge->setPicture(picture);
    return gauge;
}

void Gauge::draw(Painter& painter, const Transform& toScreen) {
    const Vec2 center = size().center();
    const auto rimAt = [&](float turns) {
        const float x = std::sin(turns * 2 * std::numbers::pi_v<float>);
        const float y = -std::cos(turns * 2 * std::numbers::pi_v<float>);
        // Dividing by the larger part pushes the circle's point out to the box's edge: an eighth
        // of a turn lands on the top-right corner.
        return center + Vec2{x * center.x, y * center.y} * (1 / std::max(std::abs(x), std::abs(y)));
    };
    // Eighths of a turn end on the box's corners and midpoints, so each wedge is a triangle.
    const Transform pictureToScreen = toScreen * Transform{{1, 0}, {0, -1}, {0, height()}};
    const float turns = percent_ / 100;
    // At 30 percent this draws two whole wedges and a third cut short at 0.3; at 0 it draws none.
    for (int eighth = 0; static_cast<float>(eighth) / 8 < turns; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        painter.triangle(picture(), {center, rimAt(from), rimAt(std::min(from + 0.125f, turns))},
                         pictureToScreen, {color(), opacity()});
    }
}

} // namespace engine
