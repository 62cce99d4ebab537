#pragma once

#include "tools/sound/Sound.h"

namespace soundc {

/// The mean power of the loudest stretch of `window` samples, weighted as the ear hears it.
double loudestPower(const Signal& signal, std::size_t window);

/// Scales a sound so that its loudest `window` samples measure `level` (close to LUFS), then rounds off
/// the peaks that would leave the mixer no headroom. Throws if the sound is silent.
void setLoudness(Sound& sound, double level, std::size_t window);

} // namespace soundc
