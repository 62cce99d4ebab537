#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

struct ParticleDefinition;

/// Emits particles from the moment it is made. Each is a function of time alone, so they cost nothing
/// unless they are drawn.
class ParticleSystem : public Node {
public:
    static Ref<ParticleSystem> create(std::string_view file);
    /// One that removes itself when its last particle is gone.
    static Ref<ParticleSystem> burst(std::string_view file, float scale = 1);

    /// Begins again from nothing.
    void restart();
    /// Emits no more; what is in the air lives out its time.
    void stop();
    /// Seconds from the start until the last particle is gone; infinite for an endless system.
    float lifetime() const;

protected:
    void draw(Painter& painter, const Transform& toScreen) override;

private:
    const ParticleDefinition* definition_ = nullptr;
    double start_ = 0, stop_ = 0;
    std::uint64_t seed_ = 0;
};

} // namespace engine
