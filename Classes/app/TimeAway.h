#pragma once

#include <cstdint>

namespace engine {
class Store;
}

namespace vortanel {

/// Adds the seconds from `keys::saveTime` to `now` to the offline-gold meter and the three skill meters.
/// Nothing accrues before the main scene has run once, or when the clock was moved back.
void creditTimeAway(engine::Store& store, std::int64_t now);

} // namespace vortanel
