#pragma once

#include "engine/scene/Layer.h"

namespace vortanel {

/// Shows the title picture, then opens the story (on a first start, or in mid-episode) or the main scene.
class SplashScene : public engine::Layer {
public:
    static engine::Ref<SplashScene> create();
    static engine::Ref<engine::Scene> createScene() { return engine::Scene::create(create()); }

    /// The back key closes the game.
    void onKeyReleased(engine::KeyCode key) override;

private:
    static void onSplashFinished();
};

} // namespace vortanel
