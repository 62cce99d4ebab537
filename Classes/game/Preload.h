#pragma once

namespace vortanel {

/// Readies what the battle needs at a moment's notice.
void preloadBattleSounds();
void preloadBattlePictures();

} // namespace vortanel
