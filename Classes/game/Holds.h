#pragma once

#include "Classes/common/Engine.h"

#include <set>

namespace vortanel {

/// A reason to swallow touches, to slow the game down or to stop it.
enum class Hold {
    CriticalFlash, ///< Shields and slows.
    FeverStart,    ///< Shields.
    FeverBurst,    ///< Slows.
    Transition,    ///< Shields: a boss's death, a retreat or a prestige.
    Window,        ///< Stops: the pause, or a question about the boss.
};

/// Lets reasons overlap: the shield and the time scale return to normal only when the last one has let go.
class Holds {
public:
    explicit Holds(Ref<Node> shield);

    void take(Hold reason);
    /// Undoes one `take`, if there was one.
    void release(Hold reason);
    bool has(Hold reason) const { return reasons_.contains(reason); }

private:
    void apply() const;

    Ref<Node> shield_;
    std::multiset<Hold> reasons_;
};

} // namespace vortanel
