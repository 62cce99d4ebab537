#pragma once

#include "tools/sound/Recipe.h"
#include "tools/sound/Sound.h"

#include <random>

namespace soundc {

/// The value of a curve at `progress`, from 0 to 1, along straight lines.
double valueAt(const Curve& curve, double progress);

/// As `valueAt`, for frequencies: equal times cover equal musical intervals.
double hertzAt(const Curve& curve, double progress);

/// The raw tone or noise of a layer, `semitones` above its pitch. Throws if the source is unknown.
Signal synthesise(const Layer& layer, double semitones, std::mt19937& random);

} // namespace soundc
