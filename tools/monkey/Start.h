#pragma once

#include "engine/storage/Store.h"
#include "tools/monkey/Chance.h"

namespace vortanel::monkey {

/// Writes the save that a seed starts from, and describes it. Consecutive seeds go round every boss, every
/// episode and ending, a new game and a few ordinary waves; the rest of the save is left to chance.
std::string writeStart(std::uint32_t seed, Chance& chance, engine::Store& save);

} // namespace vortanel::monkey
