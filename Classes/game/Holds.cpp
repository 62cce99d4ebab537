/*
 * Keeps the held reasons in a multiset and, after each change, works out the shield's place and
 * the time scale afresh from what is left.
 */
#include "Classes/game/Holds.h"

#include "Classes/common/Layout.h"

namespace vortanel {

Holds::Holds(Ref<Node> shield) : shield_(std::move(shield)) {
    apply();
}

void Holds::take(Hold reason) {
    reasons_.insert(reason);
    apply();
}

void Holds::release(Hold reason) {
    // Extracting by key removes one matching entry or none; erasing by key would drop every take
    // of this reason at once.
    reasons_.extract(reason);
    apply();
}

void Holds::apply() const {
    using enum Hold;
    const Size screen = director().winSize();
    const bool shields = has(CriticalFlash) || has(FeverStart) || has(Transition);
    shield_->setPosition(shields ? screen.center() : offScreen(screen, nearParking));
    director().setTimeScale(has(Window) ? 0 : has(CriticalFlash) || has(FeverBurst) ? 0.15f : 1);
}

} // namespace vortanel
