#pragma once

#include "Classes/common/Engine.h"

namespace vortanel {

class GameScene : public Layer {
public:
    static Ref<GameScene> create() { return std::make_shared<GameScene>(); }
    static Ref<engine::Scene> createScene() { return engine::Scene::create(create()); }
};

} // namespace vortanel
