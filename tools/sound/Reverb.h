#pragma once

#include "tools/sound/Sound.h"

namespace soundc {

/// Puts a sound in a room whose echoes die away in `seconds`; at a `mix` of 1 they are about as loud as
/// the sound itself. The sound grows by the length of the tail.
void addReverb(Sound& sound, double mix, double seconds);

} // namespace soundc
