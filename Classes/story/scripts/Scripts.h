/*
 * Gives the episode and final scripts external linkage, so that code elsewhere can refer to them.
 */
#pragma once

#include "Classes/story/Script.h"

namespace vortanel::scripts {

extern const Script episode01, episode02, episode03, episode04, episode05, episode06, episode07, episode08,
    episode09, episode10, episode11, episode12, episode13;
extern const Script finalA, finalB, finalC;

} // namespace vortanel::scripts
