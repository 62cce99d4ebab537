/*
 * Opens SDL's video subsystem, then a window with an OpenGL ES 2 context on it. A Window takes a
 * Display because SDL must have video running before it can make one. Both constructors throw a
 * Refusal carrying SDL's own error text.
 */
#include "engine/render/Window.h"

#include "engine/core/Refusal.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

Display::Display(Kind kind) {
    // Drops a driver forced by an earlier offscreen Display, whose override priority would
    // otherwise beat the default set below.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL would settle for offscreen, and the game would run unseen.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
    }
    // SDL counts these calls, so each success needs the one quit in the destructor, which does not
    // run if this throws.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Refusal(RefusalKind::NoDisplay, {SDL_GetError()},
                      std::string("cannot open a display: ") + SDL_GetError());
}

Display::~Display() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Display&, const char* title, int width, int height, SurfaceFormat format)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes as it creates the window and context, so they must come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);

    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    // Also catches a failed window, since the context then stays null.
    if (!context_)
        throw Refusal(RefusalKind::NoWindow, {SDL_GetError()},
                      std::string("cannot open an OpenGL ES 2 window: ") + SDL_GetError());
}

} // namespace engine
