#pragma once

#include "Classes/app/Localize.h"

#include <functional>

namespace vortanel {

/// The share text that just names the game.
inline constexpr LocalizedText titleShareText{
    "【应用】沃塔内尔\n#vortanel", "[APP] VORTANEL\n#vortanel #VRTL", "【クリッカーRPG】ヴォルタネル"};

/// Captures the next frame and hands it to the host with `text` and the game's link, if the build has one.
/// `done` learns whether there was a picture to share; it is not called if the scene ends first. `taken` is
/// called as soon as the frame is captured, before its file is written: what it shows is not in the picture.
void shareScreenshot(const std::string& text, std::function<void(bool captured)> done,
                     std::function<void()> taken = {});

} // namespace vortanel
