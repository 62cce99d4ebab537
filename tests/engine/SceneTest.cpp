/*
 * Checks how nodes are placed, ordered, removed and replaced along with their scene. Most tests
 * build a few nodes on the fixture's stage and read positions or children straight back. Those
 * about lifetime step frames and watch weak pointers, and the fade is judged by drawn colours.
 */
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;

TEST_F(SceneTest, ASpriteIsPlacedByItsAnchorAndItsChildrenCountFromItsCorner) {
    addPicture("wide.png", {"rr"});
    const auto sprite = stage().add(Sprite::create("wide.png"), {50, 50});
    const auto child = sprite->add(Node::create(), {40, 20});
    // The picture is 40 by 20 and centred on (50, 50), so its corner is at (30, 40) and the child
    // at (70, 60). With the left anchor the corner moves to (50, 40).
    EXPECT_THAT(child->toScreen().origin, IsAt(70, 60));
    sprite->setAnchor(anchor::left);
    EXPECT_THAT(child->toScreen().origin, IsAt(90, 60));
    sprite->setScale({0.5f, 2});
    sprite->setRotation(90);
    // From the anchor the child lies at (40, 10), which scaling makes (20, 20) and a clockwise
    // quarter turn (20, -20).
    EXPECT_THAT(child->toScreen().origin, IsAt(70, 30));
    EXPECT_THAT(sprite->toScreen().undo({70, 30}), IsAt(40, 20));
}

TEST_F(SceneTest, ALayerIsPlacedByItsCornerYetScalesAboutItsAnchor) {
    const auto layer = stage().add(Layer::create(), {10, 20});
    EXPECT_THAT(layer->toScreen().origin, IsAt(10, 20));
    layer->setScale(2);
    // The layer's middle stays at (60, 70) while its corner moves from 50 to 100 points away on
    // each axis.
    EXPECT_THAT(layer->toScreen()({50, 50}), IsAt(60, 70));
    EXPECT_THAT(layer->toScreen().origin, IsAt(-40, -30));
}

TEST_F(SceneTest, ChildrenAreOrderedByZAndThenByArrival) {
    const auto add = [](int z) { return stage().add(Node::create(), {}, z); };
    // The two highest values differ by one, which a float could not tell apart.
    const auto top = add(999999999), belowTop = add(999999998), first = add(0), second = add(0),
               back = add(-1);
    EXPECT_THAT(stage().children(), ElementsAre(back, first, second, belowTop, top));
    top->setZ(0);
    first->setZ(5);
    first->setZ(0);
    // Arrival means the order of adding, which `setZ` leaves alone: `top` was added before
    // `first`, so it comes ahead of it once both are at 0.
    EXPECT_THAT(stage().children(), ElementsAre(back, top, first, second, belowTop));
}

TEST_F(SceneTest, RemovingANodeEndsAndFreesEverythingUnderIt) {
    int calls = 0;
    auto parent = stage().add(Node::create());
    auto child = parent->add(Node::create());
    // The callbacks hold `parent` and `child` themselves, which closes a circle of ownership. The
    // nodes can only be freed if removal lets go of the callbacks.
    child->every(0.1f, [&calls, parent] { ++calls; });
    child->everyFrame([&] { ++calls; });
    child->loop({act::call([&calls, child] { ++calls; }), act::wait(0.1f)});
    parent->remove();
    child->after(0, [&] { ++calls; });
    parent->add(Node::create())->after(0, [&] { ++calls; });

    // Moves the test's own handles out, so that they no longer keep the nodes alive.
    const std::weak_ptr<Node> handles[] = {std::exchange(parent, nullptr), std::exchange(child, nullptr)};
    playFrames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(handles[0].expired() && handles[1].expired());
}

TEST_F(SceneTest, ASceneIsReplacedBetweenFramesAndItsWorkEndsWithIt) {
    std::vector<std::string> log;
    const std::weak_ptr<Node> old = director().scene();
    stage().after(0.001f, [&] {
        director().captureScreen("never.png", {});
        director().replaceScene([&] {
            log.emplace_back(old.expired() ? "made after the old one ended" : "made too soon");
            return Scene::create(Layer::create());
        });
    });
    // Due within the first frame, as is the replacement, so it still runs. The timer at 0.02
    // belongs to the second frame, by which time its scene is gone.
    stage().after(0.002f, [&] { log.emplace_back("same frame"); });
    stage().after(0.02f, [&] { log.emplace_back("next frame"); });
    playFrames(5);
    EXPECT_THAT(log, ElementsAre("same frame", "made after the old one ended"));
    EXPECT_FALSE(director().wantsCapture());
}

TEST_F(DrawingTest, AFadeChangesTheSceneInTheDark) {
    const auto sceneOf = [](Color color) { return Scene::create(ColorLayer::create(color, {100, 100})); };
    director().runScene([&] { return sceneOf(white); });
    director().replaceScene([&] { return sceneOf(red); }, 1);
    std::string seen;
    // The fade takes 60 frames: white is at half brightness after 15, the screen is black at 30,
    // where the scenes change places, and red is full at 60.
    for (const int frames : {0, 15, 15, 30}) {
        playFrames(frames);
        seen += look().front();
    }
    EXPECT_EQ(seen, "wh.r");
    EXPECT_EQ(director().scene()->children().size(), 1);
}

} // namespace
} // namespace engine
