#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vortanel {
class Player;
class Runner;
} // namespace vortanel

/// Each of these but the first is given a game that has not been launched yet.
namespace vortanel::bench {

struct Figure {
    std::string_view name;
    double value;
    std::string_view meaning;
};

using Figures = std::vector<Figure>;

/// Starts this program afresh several times, with `option`, which must lead it to `playStartUp`.
Figures measureStartUp(const std::string& option);
void playStartUp(Runner& game);

Figures measureFrames(Runner& game);
Figures measureFirstFrames(Player& game);
Figures measureStoryFrames(Player& game);
Figures measureSprites(Runner& game);
Figures measureSimulation(Runner& game);
Figures measureEconomy(Runner& game);
Figures measureAudioGaps(Player& game);
/// It measures the whole process, so it must come first: memory that others had freed would hide growth.
Figures measureMemory(Runner& game);

} // namespace vortanel::bench
