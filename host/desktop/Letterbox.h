#pragma once

#include "engine/core/Geometry.h"

namespace vortanel::desktop {

/// The largest rectangle of whole pixels with the proportions of `screen`, centred in `window`.
engine::Rect letterbox(engine::Size screen, engine::Size window);

/// The point of `screen` under a position in `window`, which counts from the top left.
engine::Vec2 toScreenPoint(engine::Vec2 position, engine::Size screen, engine::Size window);

} // namespace vortanel::desktop
