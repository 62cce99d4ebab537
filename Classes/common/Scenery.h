#pragma once

#include "Classes/common/Engine.h"

namespace vortanel {

/// A stage's picture, mirrored a little way past its sides and top so that a shake opens no gap there.
class Scenery : public Sprite {
public:
    /// It starts as the first stage.
    static Ref<Scenery> create();

protected:
    void draw(engine::Painter& painter, const engine::Transform& toScreen) override;
};

} // namespace vortanel
