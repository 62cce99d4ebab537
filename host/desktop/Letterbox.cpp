/*
 * Fits the game's screen into the window. Both conversions rest on the same box, counted from the
 * bottom left, so touches line up with the picture.
 */
#include "host/desktop/Letterbox.h"

#include <cmath>

namespace vortanel::desktop {

engine::Rect letterbox(engine::Size screen, engine::Size window) {
    const float scale = std::min(window.width / screen.width, window.height / screen.height);
    const engine::Vec2 extent{std::max(1.f, std::round(screen.width * scale)),
                              std::max(1.f, std::round(screen.height * scale))};
    const engine::Vec2 corner{std::floor((window.width - extent.x) / 2),
                              std::floor((window.height - extent.y) / 2)};
    return {corner, corner + extent};
}

engine::Vec2 toScreenPoint(engine::Vec2 position, engine::Size screen, engine::Size window) {
    const engine::Rect box = letterbox(screen, window);
    // Flips y, as the window counts down from its top. A position on the bars gives a point
    // outside `screen`, not a clamped one.
    return {(position.x - box.min.x) * screen.width / box.size().width,
            (window.height - position.y - box.min.y) * screen.height / box.size().height};
}

} // namespace vortanel::desktop
