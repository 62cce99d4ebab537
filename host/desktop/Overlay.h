#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Renderer;
}

namespace vortanel::desktop {

/// What the host shows over the game. It has a clock of its own, and is left out of captured screens.
class Overlay : public engine::Layer {
public:
    /// Adds a node to `parent`, which is this or lies within it, and puts it on the overlay's clock.
    template <class T>
    engine::Ref<T> place(Node& parent, engine::Ref<T> node, engine::Vec2 position = {}, int z = 0) {
        node->useClock(clock_);
        return parent.add(std::move(node), position, z);
    }

    void step();
    /// Draws the game, and over it whatever there is to show.
    void drawOverGame(engine::Renderer& renderer);

    void visit(engine::Painter& painter, const engine::Transform& parentToScreen) override;

private:
    engine::Scheduler clock_;
};

} // namespace vortanel::desktop
