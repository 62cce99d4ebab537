/*
 * Opens a window in the shape of the game's screen and keeps the picture in that shape when the
 * window changes. Two measures are kept apart: size() is in window units, for input, and
 * viewport() in pixels, for drawing. A frame starts with beginFrame(), which measures the window
 * anew, and ends with present(), which swaps the buffers.
 */
#include "host/desktop/GameWindow.h"

#include "host/desktop/Letterbox.h"

#include <SDL.h>
#include <SDL_image.h>

namespace vortanel::desktop {
namespace {

engine::Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// The largest size like `screen` that the monitor has room for, under a title bar and frame so high.
SDL_Point largestFit(engine::Size screen, int frameHeight) {
    // If SDL cannot tell the usable bounds, the room stays as large as the screen itself. For a
    // 640 by 960 screen, a room 1080 high and a frame of 40 leave 1040, so the window is 693 by
    // 1040.
    SDL_Rect room{0, 0, static_cast<int>(screen.width), static_cast<int>(screen.height)};
    SDL_GetDisplayUsableBounds(0, &room);
    const engine::Size fit = letterbox(screen, sizeOf(room.w, room.h - frameHeight)).size();
    return {static_cast<int>(fit.width), static_cast<int>(fit.height)};
}

engine::Window openWindow(const engine::Display& display, engine::Size screen, engine::SurfaceFormat format) {
    // The click that brings the window to the front also counts as a tap in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would add a mouse event to each touch, and the game loop would pass on both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_EnableScreenSaver();
    SDL_StopTextInput();

    const SDL_Point bare = largestFit(screen, 0);
    engine::Window window(display, "Vortanel", bare.x, bare.y, format);
    int top = 0, bottom = 0;
    // The frame can be measured only once the window exists, so it opens at the bare size and is
    // then shrunk. Where no borders are reported, it keeps that size.
    SDL_GetWindowBordersSize(window.handle(), &top, nullptr, &bottom, nullptr);
    if (top + bottom > 0) {
        const SDL_Point framed = largestFit(screen, top + bottom);
        SDL_SetWindowSize(window.handle(), framed.x, framed.y);
    }
    SDL_SetWindowMinimumSize(window.handle(), 160, 200);
    SDL_GL_SetSwapInterval(1);
    return window;
}

} // namespace

// viewport() reads `screen_` and `window_`, so both must stay declared before `renderer_`.
GameWindow::GameWindow(const engine::Display& display, engine::Size screen, engine::SurfaceFormat format)
    : screen_(screen), window_(openWindow(display, screen, format)), renderer_(viewport()) {}

void GameWindow::setIcon(const std::filesystem::path& picture) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(picture.c_str()),
                                                                        SDL_FreeSurface);
    // A picture that cannot be loaded just leaves the window without this icon.
    if (icon)
        SDL_SetWindowIcon(window_.handle(), icon.get());
}

engine::Size GameWindow::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    return sizeOf(width, height);
}

engine::Renderer::Viewport GameWindow::viewport() const {
    int width = 0, height = 0;
    // On a display scaled by two, a window of 800 by 600 has 1600 by 1200 pixels here.
    SDL_GL_GetDrawableSize(window_.handle(), &width, &height);
    const engine::Rect box = letterbox(screen_, sizeOf(width, height));
    return {static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.size().width),
            static_cast<int>(box.size().height)};
}

engine::Renderer& GameWindow::beginFrame() {
    renderer_.setViewport(viewport());
    return renderer_;
}

void GameWindow::present() {
    SDL_GL_SwapWindow(window_.handle());
}

} // namespace vortanel::desktop
