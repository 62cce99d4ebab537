#pragma once

#include "tools/player/Player.h"

// What must hold whatever the player does. Each check throws std::runtime_error when it does not.
namespace vortanel {

/// No balance is negative or not finite, the gold on the screen is the gold saved, and nothing is missing.
void checkSoundness(const Player& game);

/// Closes the windows and plays sensibly until the battle or the story is seen to go on at normal speed.
void checkWayOn(Player& game);

} // namespace vortanel
