#pragma once

#include "host/desktop/Overlay.h"

namespace vortanel::desktop {

/// Plays the game's own five-second trailer over the whole screen, in place of an advertisement. It calls
/// `onEnd` unless the returned node is removed first.
engine::Ref<engine::Node> playVideoClip(Overlay& overlay, std::function<void()> onEnd);

/// Where a touch breaks the clip off.
engine::Rect videoCloseArea(engine::Size screen);

} // namespace vortanel::desktop
