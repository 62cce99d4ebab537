#pragma once

#include <memory>

struct SDL_Window;

namespace engine {

/// The least bits that the drawing surface must have.
struct SurfaceFormat {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 8;
};

/// The connection to a display, or a stand-in that needs none.
class Display {
public:
    enum class Kind { Real, Offscreen };

    /// Throws std::runtime_error when there is no display of that kind.
    explicit Display(Kind kind);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();
};

/// A resizable window whose OpenGL ES 2 context is current from the start.
class Window {
public:
    /// Throws std::runtime_error when the system cannot provide it.
    Window(const Display& display, const char* title, int width, int height, SurfaceFormat format = {});

    SDL_Window* handle() const { return window_.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace engine
