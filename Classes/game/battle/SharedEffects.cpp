/*
 * Builds the effects that several attacks have in common, each from one picture, frame strip or
 * particle file and a fixed course of fades that the caller can only scale, place or time.
 */
#include "Classes/game/battle/SharedEffects.h"

#include "Classes/common/Layout.h"

namespace vortanel {

void showDust(Node& stage, Vec2 at, int z, float scale, float frameSeconds) {
    showEffect(stage, {"brave_kemuri_re.png", 20, 1, frameSeconds},
               {.at = at, .z = z, .scale = scale, .opacity = 0, .additive = true}, fades(220, 0.43f, 230));
}

void showBurst(Node& stage, Vec2 at, int z, float scale, float seconds, float edgeSeconds, int opacity) {
    // The eight frames share the whole duration, and so do the fades: 0.4 s with edges of 0.1 s
    // gives 0.1 + 0.2 + 0.1. The duration must be at least twice the edge.
    showEffect(stage, {"brave_crt_effect.png", 4, 2, seconds / 8},
               {.at = at, .z = z, .scale = scale, .opacity = opacity, .additive = true},
               {act::fadeTo(edgeSeconds, 254), act::fadeTo(seconds - 2 * edgeSeconds, 255),
                act::fadeTo(edgeSeconds, 0), act::removeSelf()});
}

void showShockwave(Node& parent, const EffectLook& look, const Shockwave& wave) {
    // Growth and fading run side by side, and the fading removes the ring. By default both take
    // 0.55 s; a shorter fade cuts the growth off.
    showPicture(parent, wave.picture, look, {act::scaleTo(wave.seconds, wave.scale, ease::out(5))})
        ->run({act::fadeTo(wave.shownSeconds, wave.opacity), act::fadeTo(wave.fadeSeconds, 0),
               act::removeSelf()});
}

void showLightningSparks(Node& stage, float y, int z) {
    showParticles(stage, "braveSkill_pa.plist", units(24, y), z, 1.2f);
}

} // namespace vortanel
