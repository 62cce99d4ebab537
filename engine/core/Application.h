#pragma once

#include "engine/render/Window.h"

#include <utility>

namespace engine {

/// The game as its host sees it. All but `surfaceFormat` need the runtime.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceFormat surfaceFormat() const = 0;

    /// Starts the first scene. Called once.
    virtual void launch() = 0;

    /// Tells the game only of a change, so that closing it while it is away does not restart its time away.
    void setInBackground(bool inBackground) {
        if (std::exchange(inBackground_, inBackground) != inBackground)
            inBackground ? onBackground() : onForeground();
    }
    bool isInBackground() const { return inBackground_; }

protected:
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

private:
    bool inBackground_ = false;
};

} // namespace engine
