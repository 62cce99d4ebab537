#pragma once

namespace vortanel {

/// What a prestige pays: DIA for the hero's level and for the party's, and orbs for the stage.
struct PrestigeReward {
    float levelDia = 0, partyDia = 0;
    int orb = 0;
};

/// Pays the reward and starts the saved run again in `story`: stage 1, no gold, hero level 1, nobody hired.
/// Both happen in one frame, so no save ever holds one without the other.
void savePrestige(const PrestigeReward& reward, int story);

} // namespace vortanel
