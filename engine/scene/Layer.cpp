/*
 * Makes containers that start at the window's size and sit by their lower-left corner, paints a
 * coloured one over its whole box, and wraps content in a scene.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    // Read once: a window that changes size later does not resize the layer.
    setSize(director().winSize());
}

Ref<Layer> Layer::create(Size size) {
    auto layer = create();
    layer->setSize(size);
    return layer;
}

Ref<ColorLayer> ColorLayer::create(Color color, Size size, int opacity) {
    auto layer = std::make_shared<ColorLayer>();
    layer->setColor(color);
    layer->setSize(size);
    layer->setOpacity(opacity);
    return layer;
}

void ColorLayer::draw(Painter& painter, const Transform& toScreen) {
    painter.fill(toScreen, Rect::of(size()), {color(), opacity()});
}

Ref<Scene> Scene::create(const Ref<Layer>& content) {
    auto scene = std::make_shared<Scene>();
    scene->add(content);
    return scene;
}

} // namespace engine
