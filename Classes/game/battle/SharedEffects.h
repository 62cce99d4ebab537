#pragma once

#include "Classes/common/Effect.h"

namespace vortanel {

/// The dust that a dash kicks up.
void showDust(Node& stage, Vec2 at, int z, float scale, float frameSeconds);

/// The starburst of a critical hit, lasting `seconds`, of which `edgeSeconds` go to each of its fades.
void showBurst(Node& stage, Vec2 at, int z, float scale, float seconds, float edgeSeconds, int opacity);

/// A ring that springs out to `scale`, keeps to `opacity` for `shownSeconds` and then fades.
struct Shockwave {
    float scale;
    int opacity = 255;
    float shownSeconds = 0.45f, fadeSeconds = 0.1f;
    float seconds = 0.55f;
    std::string_view picture = "monk_effect_circle.png";
};
void showShockwave(Node& parent, const EffectLook& look, const Shockwave& wave);

/// The sparks that lightning leaves on the ground, `y` layout units up the monsters' side.
void showLightningSparks(Node& stage, float y, int z);

} // namespace vortanel
