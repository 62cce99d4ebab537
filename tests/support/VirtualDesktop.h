#pragma once

#include "engine/render/Image.h"
#include "tests/support/Process.h"

namespace vortanel::test {

/// An X server of its own, with a home folder, an English locale and no sound, for playing the real window.
class VirtualDesktop {
public:
    /// The game's window then has half a pixel a point, and room to its left and right.
    static constexpr int width = 800, height = 568;

    VirtualDesktop();

    /// `command`, made to run on this desktop.
    std::vector<std::string> inside(std::vector<std::string> command) const;
    /// Where a game that is given no option keeps its save.
    std::filesystem::path saveFolder() const { return home_.path() / ".local/share/vortanel"; }

    /// Waits for the game's window, and runs xdotool commands with it as "%1". False when that fails.
    bool control(const std::vector<std::string>& commands) const;
    bool pressEscape() const {
        return control({"windowfocus", "--sync", "%1", "key", "--window", "0", "Escape"});
    }

    bool showsMessageBox() const;
    /// Waits for a message box and closes it with Return. False when none comes.
    bool closeMessageBox() const;

    engine::Image screenshot() const;

private:
    engine::TemporaryFolder home_;
    Process server_;
    std::string display_;
};

} // namespace vortanel::test
