#pragma once

#include "Classes/common/PrestigeReward.h"

#include <functional>
#include <string>
#include <string_view>

namespace vortanel {

class ModalWindow;

/// Lists the reward in a window under `heading`, with the note on what is lost. The DIA amounts are
/// written by `shortText`, the scene's own big-number text.
void describePrestige(ModalWindow& window, std::string_view heading, const PrestigeReward& reward,
                      int noteOpacity, const std::function<std::string(double)>& shortText);

} // namespace vortanel
