#pragma once

namespace vortanel {

/// Readies what the battle needs at a moment's notice.
void preloadBattleSounds();
void preloadBattlePictures();
/// The effects, windows and panels that the battle shows later, beyond its own list above.
void preloadScreenPictures();

} // namespace vortanel
