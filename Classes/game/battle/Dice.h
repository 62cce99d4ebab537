#pragma once

#include "engine/core/Runtime.h"

namespace vortanel {

/// One of the `count` whole numbers from `first` up.
inline float rollFrom(int first, unsigned count) {
    return static_cast<float>(first + static_cast<int>(engine::roll() % count));
}

} // namespace vortanel
