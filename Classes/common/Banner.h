#pragma once

#include "Classes/common/Engine.h"
#include "Classes/common/Layers.h"

namespace vortanel {

/// A band across the stage, with two lines that slide in from opposite sides and leave after three seconds.
struct Banner {
    std::string_view title, subtitle;
    float subtitleScale = 0.5f;
    /// How far above the band's middle the title leaves, in layout units.
    float titleExitRise = 1.2f;
    int bandZ = layer::banner;
};

void showBanner(Node& stage, const Banner& banner);

} // namespace vortanel
