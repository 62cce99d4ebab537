/*
 * Draws the picture as a normal sprite, then adds mirrored strips of its edges beyond the left,
 * right and top. The foot gets none.
 */
#include "Classes/common/Scenery.h"

#include "engine/render/Painter.h"

namespace vortanel {

Ref<Scenery> Scenery::create() {
    auto scenery = std::make_shared<Scenery>();
    scenery->setPicture("stage_01.png");
    return scenery;
}

void Scenery::draw(engine::Painter& painter, const engine::Transform& toScreen) {
    Sprite::draw(painter, toScreen);
    constexpr float margin = 10;
    const auto [w, h] = size();
    const auto mirror = [&](engine::Rect cell, const engine::Transform& cellToNode) {
        painter.cell(picture(), cell, toScreen * cellToNode, {color(), opacity()});
    };
    // The side strips are stretched upwards to fill the corners too.
    const Vec2 down{0, -(h + margin) / h};
    // Cell points count from the cell's own top left corner. With h at 1000, y = 0 lands at 1010
    // and y = 1000 at 0, while x = 10 lands at -10.
    mirror({{0, 0}, {margin, h}}, {{-1, 0}, down, {0, h + margin}});
    mirror({{w - margin, 0}, {w, h}}, {{-1, 0}, down, {w + margin, h + margin}});
    mirror({{0, 0}, {w, margin}}, {{1, 0}, {0, 1}, {0, h}});
}

} // namespace vortanel
