#pragma once

#include "Classes/common/Engine.h"

namespace vortanel {

/// Uncovers the screen from its centre, in one second.
void openIris(Node& scene, int z);

/// The reverse, with a small bounce; the screen is black after `irisClosingSeconds`.
void closeIris(Node& scene, int z);
inline constexpr float irisClosingSeconds = 2;

/// Plain black over the whole screen, for when the iris has closed.
void addBlackCover(Node& scene);

} // namespace vortanel
