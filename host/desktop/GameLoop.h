#pragma once

#include "engine/core/Application.h"
#include "engine/ui/Control.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/GameWindow.h"

union SDL_Event;

namespace vortanel::desktop {

/// Steps and draws a launched game, and passes on what happens to its window.
class GameLoop {
public:
    /// The game's requests go to `outerHost` or, when that is null, to the desktop.
    GameLoop(engine::Application& application, GameWindow& window, Host* outerHost);
    ~GameLoop();

    /// Returns when the player or a signal ends the game, which is by then in the background.
    void run();

private:
    void playFrames(int count);
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void setInBackground(bool inBackground);
    void pressBack();
    /// `position` is in the window.
    void touch(engine::TouchPhase phase, engine::Vec2 position, int finger);
    engine::Vec2 toPoint(engine::Vec2 position) const;

    engine::Application& application_;
    GameWindow& window_;
    engine::Ref<Overlay> overlay_ = std::make_shared<Overlay>();
    DesktopHost desktop_{*overlay_};
    Host* previousHost_;
};

} // namespace vortanel::desktop
