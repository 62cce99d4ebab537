/*
 * Draws the game with the overlay's nodes over it; step() advances the clock those nodes run on.
 */
#include "host/desktop/Overlay.h"

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace vortanel::desktop {

using engine::director;

void Overlay::step() {
    clock_.advance(engine::Director::frameSeconds);
}

void Overlay::drawOverGame(engine::Renderer& renderer) {
    // A wanted capture needs a pass without the overlay first; the render below then draws the
    // scene again, through visit().
    if (children().empty() || director().wantsCapture())
        director().draw(renderer);
    if (!children().empty())
        renderer.render(this, size());
}

void Overlay::visit(engine::Painter& painter, const engine::Transform& parentToScreen) {
    director().scene()->visit(painter, parentToScreen);
    Layer::visit(painter, parentToScreen);
}

} // namespace vortanel::desktop
