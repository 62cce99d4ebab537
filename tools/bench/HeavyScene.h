#pragma once

#include "tools/driver/Runner.h"

namespace vortanel {

class GameScene;

/// The busiest that the game gets: stage 60 with the whole party, in a fever that never ends, tapped 15 times
/// a second with the party panel open. Everybody is just strong enough for a wave to last some seconds.
class HeavyScene {
public:
    /// Writes the save that this scene starts from.
    static void prepareSave(Runner& game);

    /// Takes over a main scene that has just started from that save.
    explicit HeavyScene(Runner& game);

    /// Plays one frame, without drawing it.
    void step();

private:
    Runner& game_;
    GameScene& scene_;
    int frames_ = 0;
};

} // namespace vortanel
