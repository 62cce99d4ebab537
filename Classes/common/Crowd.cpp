#include "Classes/common/Crowd.h"

#include <cmath>

namespace vortanel {
namespace {

/// A few points either way, turned round if they would lead 16 or more from home.
float rollStride(float fromHome) {
    const float stride = static_cast<float>(roll() & 7) - 4;
    return std::abs(fromHome + stride) >= 16 ? -stride : stride;
}

} // namespace

void drift(Node& zombie, Vec2 home, int index) {
    const Vec2 fromHome = zombie.position() - home;
    zombie.run({act::moveBy(1, {rollStride(fromHome.x), rollStride(fromHome.y)})}, driftTag(index));
}

std::string rollZombie(const ZombieKinds& kinds) {
    return fmt::format("{}{:02}", kinds.prefix, kinds.first + roll() % kinds.count);
}

} // namespace vortanel
