#pragma once

#include "engine/core/Application.h"

#include <memory>

namespace vortanel {

/// What the game does at launch, on going to the background and on returning.
class AppDelegate final : private engine::Application {
public:
    /// The start-up hook: a host calls it once, before anything else of the game.
    static std::unique_ptr<engine::Application> create();

private:
    engine::SurfaceFormat surfaceFormat() const override;
    void launch() override;
    void onBackground() override;
    void onForeground() override;
};

} // namespace vortanel
