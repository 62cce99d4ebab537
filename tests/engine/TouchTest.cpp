/*
 * Sends touches, drags and wheel turns through the director and checks which control hears them.
 * The handlers append to one shared log, which a stroke hands back and empties, so a touch sent by
 * hand just before a stroke shows up in that stroke's result. The scrolling tests reuse these
 * helpers and read the list's movement from the position of its container.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using enum TouchPhase;

struct TouchTest : EngineTest {
    TouchTest() { addPicture("button.png", {"w"}, 40); }

    /// Logs its name with the first letter of each phase.
    Ref<Button> addButton(Node& parent, char name, Vec2 position, int z = 0) {
        auto button = parent.add(Button::create("button.png"), position, z);
        // The phase's number picks the letter, so the letters must stand in the order of the
        // enumerators.
        button->setTouchHandler([=, this](TouchPhase phase) {
            log += {name, "BMEC"[static_cast<int>(phase)], ' '};
        });
        return button;
    }
    /// Presses at the first point, moves through the others a frame apart, lifts, and returns what was
    /// logged.
    std::string stroke(const std::vector<Vec2>& points) {
        director().touch(Began, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            director().touch(Moved, points[i]);
            playFrames(1);
        }
        director().touch(Ended, points.back());
        return std::exchange(log, {});
    }

    std::string log;
};

TEST_F(TouchTest, OnlyTheFrontMostControlHearsATouch) {
    const auto parent = addButton(stage(), 'p', {50, 50});
    addButton(*parent, 'u', {0, 20}, -1);
    addButton(*parent, 'o', {50, 20})->setOpacity(0);
    addButton(stage(), 'h', {50, 50}, 9)->setVisible(false);
    addButton(stage(), 'f', {50, 50}, 9)->setScale(0);
    // p spans x 30 to 70, u 10 to 50 and o 60 to 100. At 40 the z of -1 puts u behind its parent;
    // at 65 the child o wins although it is fully transparent. h and f lie over p with a higher z,
    // yet hear nothing, being invisible or scaled to nothing.
    EXPECT_EQ(stroke({{15, 50}}), "uB uE ");
    EXPECT_EQ(stroke({{40, 50}}), "pB pE ");
    EXPECT_EQ(stroke({{65, 50}}), "oB oE ");
    EXPECT_EQ(stroke({{50, 90}}), "");
}

TEST_F(TouchTest, ATouchEndsOnlyIfItIsReleasedOnItsButton) {
    addButton(stage(), 'a', {20, 20});
    addButton(stage(), 'b', {80, 20});
    EXPECT_EQ(stroke({{20, 20}, {80, 20}}), "aB aM aC ");
    EXPECT_EQ(stroke({{20, 20}, {80, 20}, {25, 20}}), "aB aM aM aE ");

    director().touch(Began, {20, 20}, 1);
    EXPECT_EQ(stroke({{80, 20}}), "aB bB bE ");
    addButton(stage(), 'c', {20, 20});
    // c now covers this point, so a is cancelled, and c stays silent because it was not the one
    // pressed.
    director().touch(Ended, {20, 20}, 1);
    EXPECT_EQ(log, "aC ") << "something has come in front of it";
}

TEST_F(TouchTest, NoButtonStaysHeldAcrossAPauseOrTheBackground) {
    addButton(stage(), 'a', {20, 20});
    director().touch(Began, {20, 20});
    director().pause();
    director().touch(Ended, {20, 20});
    EXPECT_EQ(std::exchange(log, {}), "aB aC ");
    EXPECT_EQ(stroke({{20, 20}}), "");
    director().resume();
    director().touch(Began, {20, 20});
    director().stopAnimation();
    EXPECT_EQ(log, "aB aC ");
}

TEST_F(TouchTest, AHandlerMayRemoveItsOwnWindowInAnyPhase) {
    for (const auto& [fatal, heard] : {std::pair{Began, "."}, {Moved, ".."}, {Ended, "..."}}) {
        auto window = stage().add(Layer::create());
        // The handler owns the window that holds its button, which is a cycle: the handle below
        // expires only if the removal lets go of the handler. The mark is read after the removal,
        // so the handler must also outlive its own call.
        window->add(Button::create("button.png"), {20, 20})
            ->setTouchHandler([this, window, fatal = fatal, mark = std::string(".")](TouchPhase phase) {
                if (phase == fatal)
                    window->remove();
                log += mark;
            });
        const std::weak_ptr<Node> handle = std::exchange(window, nullptr);
        EXPECT_EQ(stroke({{20, 20}, {21, 20}}), heard);
        EXPECT_TRUE(handle.expired());
    }
}

/// A list from y 20 to 80 that can scroll by 240 points, with a button half out of its bottom.
struct ScrollTest : TouchTest {
    ScrollTest() { addButton(*list->container(), 'a', {50, 240}); }

    // The container starts at y 60 - 300 = -240 and rises as the list scrolls, so this runs from 0
    // to 240 between the ends.
    float scrolled() const { return list->container()->position().y + 240; }

    Ref<ScrollView> list = stage().add(ScrollView::create({100, 60}, 300), {0, 20});
};

TEST_F(ScrollTest, OnlyTheVisiblePartTakesTouchesAndADragTakesThemOver) {
    EXPECT_EQ(stroke({{50, 10}}), "");
    EXPECT_EQ(stroke({{50, 30}, {50, 35}}), "aB aM aE ");
    EXPECT_EQ(scrolled(), 0);
    // Moving 5 points left the button its touch; 20 take it away. The list then follows from the
    // point of the press, 55 - 30 = 25.
    EXPECT_EQ(stroke({{50, 30}, {50, 50}, {50, 55}}), "aB aC ");
    EXPECT_EQ(scrolled(), 25);
}

TEST_F(ScrollTest, AFlickCoastsAndTheEndsSpringBack) {
    stroke({{10, 30}, {10, 45}, {10, 50}});
    playFrames(180);
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(60), testing::Lt(240)));

    stroke({{10, 30}, {10, 130}, {10, 230}});
    playFrames(180);
    EXPECT_NEAR(scrolled(), 240, 0.01);

    // From 240, a pull of 340 followed in full would reach -100; staying above that shows that the
    // list resists beyond its end.
    stroke({{10, 70}, {10, -270}});
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(-100), testing::Lt(0)));
    playFrames(180);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(ScrollTest, TheWheelScrollsWhatIsUnderThePointerAsFarAsItsEnd) {
    director().scroll({50, 90}, -1);
    EXPECT_EQ(scrolled(), 0);
    director().scroll({50, 30}, -100);
    EXPECT_EQ(scrolled(), 240);
    addButton(stage(), 'w', {50, 30});
    director().scroll({50, 30}, 1);
    EXPECT_EQ(scrolled(), 240);
}

} // namespace
} // namespace engine
