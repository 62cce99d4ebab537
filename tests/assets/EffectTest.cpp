/*
 * Walks the source tree's particle definitions, loads them by file name through the engine's
 * assets, and checks that they can be seen and that the right ones end.
 */
#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleDefinition.h"
#include "engine/render/Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TEST(Particles, AllAreVisibleAndOnlyTheAmbientOnesAreEndless) {
    const std::set<std::string> ambient{"braveFever02_pa.plist", "particle_bgFire.plist",
                                        "particle_bgSmoke.plist"};
    engine::Runtime::Settings settings;
    settings.assetRoot = VORTANEL_ASSET_DIR "/images";
    const engine::Runtime runtime(settings);

    for (const auto& source : std::filesystem::directory_iterator(VORTANEL_SOURCE_DIR "/assets/particles")) {
        if (source.path().extension() != ".plist")
            continue;
        const std::string name = source.path().filename();
        SCOPED_TRACE(name);
        const auto& definition = engine::assets().particles(name);
        EXPECT_FALSE(definition.emitters.empty());
        // Compared both ways: an ambient effect that ends fails, and so does a burst that goes on
        // for ever.
        EXPECT_EQ(std::isinf(definition.lifetime()), ambient.contains(name));
        for (const auto& emitter : definition.emitters) {
            EXPECT_GT(emitter.texture->size().width, 1);
            EXPECT_GT(emitter.count, 0);
            // A value above its variance stays positive when the whole variance is taken off: 1.0
            // with 0.4 leaves 0.6, but 1.0 with 1.0 leaves nothing.
            EXPECT_GT(emitter.life.value, emitter.life.variance);
            EXPECT_GT(emitter.startSize.value, emitter.startSize.variance);
        }
    }
}

} // namespace
