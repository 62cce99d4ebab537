/*
 * Draws particles without storing them: a frame works out which have been born and computes their
 * place, size and colour from the time and a seed. `restart` sets the start time and seed, `stop`
 * ends births, and `draw` walks the births of the emitters, giving each birth number its own
 * `Luck`. As a seed repeats its values, a particle stays consistent from frame to frame.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleDefinition.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Emitter = ParticleDefinition::Emitter;

/// One particle's luck: the same seed always gives the same values in the same order.
class Luck {
public:
    explicit Luck(std::uint64_t seed) : state_((seed ^ seed >> 31) * 0xbf58476d1ce4e5b9) {
        state_ ^= state_ >> 29;
    }

    float pick(ParticleDefinition::Spread spread) {
        state_ = state_ * 6364136223846793005 + 1442695040888963407;
        // The top 24 bits over 2^23 run from 0 to just under 2, so the variance is multiplied by
        // -1 up to just under 1.
        return spread.value + spread.variance * (static_cast<float>(state_ >> 40) / (1 << 23) - 1);
    }

private:
    std::uint64_t state_;
};

Vec2 direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Paint paintAt(const Emitter& emitter, float age) {
    constexpr float middle = ParticleDefinition::middleAge;
    const bool isYoung = age < middle;
    const auto& from = isYoung ? emitter.startColor : emitter.middleColor;
    const auto& to = isYoung ? emitter.middleColor : emitter.endColor;
    // Age 0.15 is halfway to the middle colour, and 0.65 is halfway from there to the end.
    const float t = isYoung ? age / middle : (age - middle) / (1 - middle);
    const auto mixed = [&](std::size_t i) {
        return static_cast<std::uint8_t>(from[i] + (to[i] - from[i]) * t);
    };
    return {{mixed(0), mixed(1), mixed(2)}, mixed(3), emitter.additive};
}

void drawParticle(Painter& painter, const Transform& toScreen, const Emitter& emitter, Luck luck,
                  float seconds, int opacity) {
    // The order of picks matters: moving, adding or removing one changes the values of those after
    // it.
    const float age = seconds / luck.pick(emitter.life);
    // Written as a negation to reject NaN as well, which 0 seconds over a life of 0 gives.
    if (!(age >= 0 && age < 1))
        return;
    const Vec2 heading = direction(luck.pick(emitter.angle)), gravity{emitter.gravityX, emitter.gravityY};
    const float speed = luck.pick(emitter.speed),
                slowed = emitter.drag > 0 ? std::exp(-emitter.drag * seconds) : 1;
    // Distance is the integral of a decaying speed: 100 at drag 2 levels off at 50. Without drag
    // that formula would divide by zero.
    const float travelled = speed * (emitter.drag > 0 ? (1 - slowed) / emitter.drag : seconds);
    const Vec2 position = Vec2{luck.pick(emitter.x), luck.pick(emitter.y)} +
                          heading * (emitter.radius + travelled) + gravity * (seconds * seconds / 2);

    const float startSize = luck.pick(emitter.startSize);
    // The end size shares the luck of the start: 24 picked around 16 turns an end size of 8 into
    // 12.
    const float endSize =
        emitter.endSize * (emitter.startSize.value > 0 ? startSize / emitter.startSize.value : 1);
    const float rotation = luck.pick(emitter.rotation), spin = luck.pick(emitter.spin);
    Vec2 facing = direction(-rotation - spin * seconds);
    // A motionless particle has no direction to align to and keeps its rotation, which avoids
    // dividing by zero.
    if (const Vec2 velocity = heading * (speed * slowed) + gravity * seconds;
        emitter.alignToMotion && velocity != Vec2{})
        facing = velocity * (1 / std::hypot(velocity.x, velocity.y));

    const Size texture = emitter.texture->size();
    facing = facing * ((startSize + (endSize - startSize) * age) / texture.width);
    Transform pixelsToNode{facing, {facing.y, -facing.x}};
    pixelsToNode.origin = position - pixelsToNode.along(texture.center());
    Paint paint = paintAt(emitter, age);
    paint.opacity = paint.opacity * opacity / 255;
    painter.cell(*emitter.texture, Rect::of(texture), toScreen * pixelsToNode, paint);
}

} // namespace

Ref<ParticleSystem> ParticleSystem::create(std::string_view file) {
    auto system = std::make_shared<ParticleSystem>();
    system->definition_ = &assets().particles(file);
    system->restart();
    return system;
}

Ref<ParticleSystem> ParticleSystem::burst(std::string_view file, float scale) {
    auto system = create(file);
    system->setScale(scale);
    // An endless burst gets no removal here and stays until something else takes it away.
    if (std::isfinite(system->lifetime()))
        system->after(system->lifetime(), [self = system.get()] { self->remove(); });
    return system;
}

void ParticleSystem::restart() {
    start_ = clock().now();
    stop_ = INFINITY;
    seed_ = std::bit_cast<std::uint64_t>(start_); // Looks must not use up the game's rolls.
}

void ParticleSystem::stop() {
    // A second call keeps the earlier time. Particles already born live out their lives.
    stop_ = std::min(stop_, clock().now());
}

float ParticleSystem::lifetime() const {
    return definition_->lifetime();
}

void ParticleSystem::draw(Painter& painter, const Transform& toScreen) {
    // Without this, a prewarmed system stopped in the instant it started would show particles born
    // before its start.
    if (stop_ <= start_)
        return;
    std::uint64_t seed = seed_;
    for (const Emitter& emitter : definition_->emitters) {
        seed += 0x9e3779b97f4a7c15;
        const double longestLife = emitter.life.value + emitter.life.variance;
        const double begin = start_ + emitter.delay - (emitter.prewarm ? longestLife : 0);
        // An endless emitter with life 2 and count 4 has a birth every 0.5 seconds, so about 4 are
        // alive at once. A duration of 0 gives a gap of 0, and the whole count is born together.
        const double gap = (emitter.isEndless() ? emitter.life.value : emitter.duration) /
                           static_cast<double>(emitter.count);
        const double elapsed = clock().now() - begin, emitting = std::min(elapsed, stop_ - begin);
        // Skips births too old to be alive: with a gap of 0.5 and a longest life of 3, at 100
        // seconds it begins with number 194, born at 97.
        auto born = emitter.isEndless() ? static_cast<long>(std::max(0.0, elapsed - longestLife) / gap) : 0;
        // An endless emitter's gap is above 0, so its birth times pass `emitting` and the loop
        // ends. A stop caps `emitting`, while `elapsed` goes on ageing the particles.
        for (; (emitter.isEndless() || born < emitter.count) && static_cast<double>(born) * gap <= emitting;
             ++born)
            drawParticle(painter, toScreen, emitter,
                         Luck(seed + static_cast<std::uint64_t>(born) * 0xd1b54a32d192ed03),
                         static_cast<float>(elapsed - static_cast<double>(born) * gap), opacity());
    }
}

} // namespace engine
