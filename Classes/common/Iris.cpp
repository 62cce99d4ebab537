/*
 * Animates a mask-shaped hole in a black sheet to open or close the view. The hole is a clipping
 * node in the middle of the screen, and it and its black child run scale actions of equal length
 * side by side.
 */
#include "Classes/common/Iris.h"

#include "Classes/common/Layers.h"
#include "engine/scene/ClippingNode.h"

namespace vortanel {
namespace {

Ref<ColorLayer> createBlack() {
    const Size screen = director().winSize();
    return ColorLayer::create(engine::black, {2 * screen.width, 2 * screen.height});
}

/// The black is a child of the hole, so it has to grow as the hole shrinks.
struct Iris {
    // The order matters: members are initialised as declared, and the black is added to the hole.
    Ref<Node> hole, black;

    Iris(Node& scene, int z)
        : hole(scene.add(engine::ClippingNode::create(Sprite::create("screenMask.png"),
                                                      engine::ClippingNode::Shows::Outside),
                         director().winSize().center(), z)),
          black(hole->add(createBlack())) {}
};

// The steps last 1.3 + 0.5 + 0.2 = 2 seconds, which has to stay equal to irisClosingSeconds.
engine::Actions closing(float shrunk, float bounced, float closed) {
    return {act::scaleTo(1.3f, shrunk, ease::in(2)), act::scaleTo(0.5f, bounced, ease::out(5)),
            act::scaleTo(0.2f, closed, ease::in(3))};
}

} // namespace

void openIris(Node& scene, int z) {
    const Iris iris(scene, z);
    iris.hole->setScale(0.01f);
    // The scales multiply, so the black starts at 0.01 * 100 = 1 on the screen.
    iris.black->setScale(100);
    // Removing the hole takes its black child along.
    iris.hole->run({act::scaleTo(1, 2, ease::in(7)), act::removeSelf()});
    iris.black->run({act::scaleTo(1, 1, ease::in(7))});
}

void closeIris(Node& scene, int z) {
    const Iris iris(scene, z);
    iris.hole->setScale(2);
    iris.hole->run(closing(0.07f, 0.13f, 0.001f));
    // Multiplied by the hole's scales, these give 0.91, 1.95 and 1. Nothing removes this iris at
    // its end.
    iris.black->run(closing(13, 15, 1000));
}

void addBlackCover(Node& scene) {
    scene.add(createBlack(), {}, layer::blackCover);
}

} // namespace vortanel
