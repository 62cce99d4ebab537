#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class KeyCode { Back = 6 };

/// A plain container, placed by its lower-left corner. Unless told otherwise it is the size of the window.
class Layer : public Node {
public:
    static Ref<Layer> create() { return std::make_shared<Layer>(); }
    static Ref<Layer> create(Size size);

    Layer();

    /// Reaches the layers that are children of the running scene.
    virtual void onKeyReleased(KeyCode) {}
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color color, Size size, int opacity = 255);

protected:
    void draw(Painter& painter, const Transform& toScreen) override;
};

/// The root of what the director runs.
class Scene : public Layer {
public:
    /// A scene whose only child is `content`.
    static Ref<Scene> create(const Ref<Layer>& content);
};

} // namespace engine
