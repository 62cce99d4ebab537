#pragma once

#include "Classes/common/ModalWindow.h"

namespace vortanel {

/// A tall window with a title at its head and a close button at its foot: the settings and their side panels.
/// It shrinks to fit a low screen.
Ref<ModalWindow> openSheetWindow(Node& scene, std::string_view picture, int z, std::string_view title,
                                 std::function<void()> close);

} // namespace vortanel
