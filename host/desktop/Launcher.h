#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vortanel {
class Host;
}

namespace vortanel::desktop {

/// Plays the game in a window until it is closed, and returns the exit status; a failure is one line on
/// standard error and, where there is a display, a message box, in the game's language. The assets are looked
/// for from `programFile`. Sharing, notifications and videos are the desktop's own unless there is an
/// `outerHost`.
int launch(std::vector<std::string> options, const std::filesystem::path& programFile,
           Host* outerHost = nullptr);

/// Going to the background has just tried to write the save in `folder`; one that failed gets one more try
/// here. Throws engine::Refusal when that fails too: the play since the last save is lost.
void keepThePlay(const std::filesystem::path& folder);

} // namespace vortanel::desktop
