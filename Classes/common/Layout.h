#pragma once

#include "engine/core/Geometry.h"

namespace vortanel {

/// The screen is always this wide; it is at most this high.
inline constexpr engine::Size designSize{640, 1136};

/// The layout unit, a thirty-second of the screen's width, in which nearly everything is measured.
inline constexpr float u = designSize.width / 32;

/// A point given in layout units.
constexpr engine::Vec2 units(float x, float y) {
    return {x * u, y * u};
}

/// Where a shield or a window waits unseen, `widths` screen widths along and at half the screen's height.
constexpr engine::Vec2 offScreen(engine::Size screen, float widths) {
    return {widths * screen.width, screen.height / 2};
}
/// The battle parks its shields five widths along; the story its shield, and the pause its overlay, ten.
inline constexpr float nearParking = 5, farParking = 10;

/// Screens lower than this have no room for share buttons.
inline constexpr float shortScreenHeight = 860;

namespace colors {
/// Titles and messages in windows.
inline constexpr engine::Color lilac{121, 108, 175};
} // namespace colors

} // namespace vortanel
