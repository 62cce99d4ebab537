#pragma once

#include <string_view>

namespace vortanel::fonts {

/// The system fonts of the HUD and the panels.
inline constexpr std::string_view regular = "HiraKakuProN-W3", bold = "HiraKakuProN-W6";

/// Bitmap fonts.
inline constexpr std::string_view damage = "fonts/damageLabel.fnt", banner = "fonts/fontBlur_Bold.fnt",
                                  bannerItalic = "fonts/fontBlur_italic36.fnt";

/// The font of windows and dialogue, for the device's language.
std::string_view path();

/// Tells the engine what the outline fonts' names stand for. Called at launch.
void define();

} // namespace vortanel::fonts
