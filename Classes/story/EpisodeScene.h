#pragma once

#include "Classes/common/Engine.h"

namespace vortanel {

class EpisodeScene : public Layer {
public:
    static Ref<EpisodeScene> create() { return std::make_shared<EpisodeScene>(); }
    static Ref<engine::Scene> createScene() { return engine::Scene::create(create()); }
};

} // namespace vortanel
