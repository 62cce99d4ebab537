#pragma once

/// The screen that the game is laid out for, in points. The width is fixed; a host chooses the height.
namespace vortanel::screen {

inline constexpr int width = 640;
inline constexpr int leastHeight = 800;
inline constexpr int fullHeight = 1136;

} // namespace vortanel::screen
