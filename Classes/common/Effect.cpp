/*
 * Puts sprites and particles on a parent node and starts their actions. A sheet effect first takes
 * the plain picture path for its placing, look and actions, then gets its frame animation on top.
 * The action lists built here can be passed in as those actions, so that a sprite fades and
 * removes itself.
 */
#include "Classes/common/Effect.h"

#include "Classes/common/Layout.h"
#include "engine/core/Assets.h"

namespace vortanel {

Ref<Sprite> showPicture(Node& parent, std::string_view picture, const EffectLook& look,
                        engine::Actions actions) {
    auto sprite = parent.add(Sprite::create(picture), look.at, look.z);
    sprite->setScale({look.scale, look.scaleY.value_or(look.scale)});
    sprite->setOpacity(look.opacity);
    sprite->setRotation(look.rotation);
    sprite->setAnchor(look.anchor);
    sprite->setAdditive(look.additive);
    sprite->setFlippedX(look.flipped);
    sprite->run(std::move(actions));
    return sprite;
}

Ref<Sprite> showEffect(Node& parent, const Sheet& sheet, const EffectLook& look, engine::Actions actions) {
    auto sprite =
        showPicture(parent, sheet.cell.empty() ? sheet.picture : sheet.cell, look, std::move(actions));
    // Without a cell picture the sprite shows the whole sheet at this point, so its size is
    // divided by the grid: 400 by 200 with 4 columns and 2 rows gives cells of 100 by 100.
    const Size cell = sheet.cell.empty() ? Size{sprite->width() / static_cast<float>(sheet.columns),
                                                sprite->height() / static_cast<float>(sheet.rows)}
                                         : sprite->size();
    // The frames come from the sheet even when a cell picture gave the size. A frame count of 0
    // means the full grid.
    sprite->play({&engine::assets().picture(sheet.picture), cell, sheet.columns,
                  sheet.frames > 0 ? sheet.frames : sheet.columns * sheet.rows, sheet.frameSeconds,
                  sheet.loops, sheet.rowStride});
    return sprite;
}

Ref<ParticleSystem> showParticles(Node& parent, std::string_view file, Vec2 at, int z, float scale) {
    return parent.add(ParticleSystem::burst(file, scale), at, z);
}

engine::Actions fades(int first, float seconds, int last, float outSeconds) {
    return {act::fadeTo(0.01f, first), act::fadeTo(seconds, last), act::fadeTo(outSeconds, 0),
            act::removeSelf()};
}

Ref<ParticleSystem> addSmoke(Node& stage, float y) {
    // With u at 20 the smoke starts at x = -150.
    return stage.add(ParticleSystem::create("particle_bgSmoke.plist"), {-7.5f * u, y}, 130);
}

Ref<Sprite> createScreenTexture() {
    auto texture = Sprite::create("screenTexture.png");
    texture->setAdditive();
    return texture;
}

} // namespace vortanel
