#pragma once

#include "tools/sound/Recipe.h"
#include "tools/sound/Sound.h"

namespace soundc {

/// Renders a recipe, the same every time. The sound font is opened only if a layer plays notes.
Sound renderEffect(const Recipe& recipe, const std::string& soundFont);

} // namespace soundc
