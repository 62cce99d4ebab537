#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Assets;
class Picture;

/// The contents of a particle file; assets/README.md explains its keys.
struct ParticleDefinition {
    /// A value that differs between particles by up to `variance` either way.
    struct Spread {
        float value = 0, variance = 0;
    };
    using Tint = std::array<float, 4>;

    struct Emitter {
        const Picture* texture = nullptr;
        bool additive = false, prewarm = false, alignToMotion = false;
        int count = 0;
        float delay = 0, duration = 0, radius = 0, drag = 0, gravityX = 0, gravityY = 0, endSize = 0;
        Spread life, x, y, angle, speed, startSize, rotation, spin;
        Tint startColor, middleColor, endColor;

        bool isEndless() const { return duration < 0; }
    };

    /// The share of its life at which a particle has the middle colour.
    static constexpr float middleAge = 0.3f;

    std::vector<Emitter> emitters;

    /// Nothing when the property list is damaged.
    static std::optional<ParticleDefinition> parse(std::string_view xml, Assets& assets);
    /// Seconds until the last particle is gone; infinite if an emitter is endless.
    float lifetime() const;
};

} // namespace engine
