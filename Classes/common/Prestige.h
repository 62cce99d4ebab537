#pragma once

#include "Classes/common/NumberText.h"

#include <functional>
#include <string_view>

namespace vortanel {

class ModalWindow;

struct PrestigeReward {
    float levelDia = 0, partyDia = 0;
    int orb = 0;
};

/// Lists the reward in a window under `heading`, with the note on what is lost.
void describePrestige(ModalWindow& window, std::string_view heading, const PrestigeReward& reward,
                      int noteOpacity, const std::function<std::string(double)>& shortText = shortNumber);

/// Pays the reward and starts the saved run again in `story`: stage 1, no gold, hero level 1, nobody hired.
/// Both happen in one frame, so no save ever holds one without the other.
void savePrestige(const PrestigeReward& reward, int story);

} // namespace vortanel
