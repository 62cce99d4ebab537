#pragma once

#include "Classes/common/Engine.h"

namespace vortanel {

/// How a picture is cut into frames, and how they are played.
struct Sheet {
    std::string_view picture;
    int columns = 1, rows = 1;
    float frameSeconds = 1;
    /// 0 for ever.
    int loops = 1;
    /// Only the first so many cells, unless 0.
    int frames = 0;
    /// A picture the size of one cell. Without one, the columns and rows fill the sheet.
    std::string_view cell = {};
    /// How many cell heights lie between the tops of two rows.
    int rowStride = 1;
};

/// Where and how an effect first appears.
struct EffectLook {
    Vec2 at;
    int z = 0;
    float scale = 1;
    /// When it differs from `scale`.
    std::optional<float> scaleY = {};
    int opacity = 255;
    float rotation = 0;
    Vec2 anchor = anchor::center;
    bool additive = false;
    bool flipped = false;
};

/// Each adds a sprite to `parent` and starts `actions` on it, which usually end by removing it.
Ref<Sprite> showEffect(Node& parent, const Sheet& sheet, const EffectLook& look,
                       engine::Actions actions = {});
Ref<Sprite> showPicture(Node& parent, std::string_view picture, const EffectLook& look,
                        engine::Actions actions = {});

/// Particles that remove themselves when they are spent.
Ref<ParticleSystem> showParticles(Node& parent, std::string_view file, Vec2 at, int z, float scale = 1);

/// The life of most effects: at once to opacity `first`, over `seconds` to `last`, then out and gone.
engine::Actions fades(int first, float seconds, int last, float outSeconds = 0.01f);
/// The same for one that is simply shown in full.
inline engine::Actions shownFor(float seconds, float outSeconds = 0.01f) {
    return fades(254, seconds, 255, outSeconds);
}

/// The smoke that drifts over a stage, entering from the left at height `y`.
Ref<ParticleSystem> addSmoke(Node& stage, float y);

/// The faint grain that is added to the whole picture.
Ref<Sprite> createScreenTexture();

} // namespace vortanel
