#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <filesystem>

namespace vortanel::desktop {

/// The window that shows the game's screen, as large as fits and with black bars for the rest.
class GameWindow {
public:
    /// Opens as large as the monitor allows. Throws std::runtime_error when it cannot.
    GameWindow(const engine::Display& display, engine::Size screen, engine::SurfaceFormat format);

    void setIcon(const std::filesystem::path& picture);

    /// In the units of mouse positions, which on a dense display are not pixels.
    engine::Size size() const;

    /// The renderer, aimed at the window as it now is.
    engine::Renderer& beginFrame();
    void present();

private:
    engine::Renderer::Viewport viewport() const;

    engine::Size screen_;
    engine::Window window_;
    engine::Renderer renderer_;
};

} // namespace vortanel::desktop
