/*
 * Checks timers and actions against exact times, at 60 frames to the second. Tests start work on
 * the stage or on nodes of their own, step a number of frames, and compare what ran or where a
 * node stands. The expected values follow from the due times rather than from the frames in which
 * the work happens to run.
 */
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TimerTest = EngineTest;
using ActionTest = EngineTest;

TEST_F(TimerTest, RemaindersAreCarriedSoNothingDrifts) {
    int repeats = 0, fastRepeats = 0, chained = 0, looped = 0;
    const std::function<void()> chain = [&] { stage().after(0.13f, [&] { ++chained, chain(); }); };
    chain();
    stage().every(0.13f, [&] { ++repeats; });
    stage().every(0.005f, [&] { ++fastRepeats; });
    stage().loop({act::wait(0.06f), act::wait(0.07f), act::call([&] { ++looped; })});
    playFrames(100 * 60);
    // 100 seconds hold 769 whole spans of 0.13. Rounding each span up to 8 full frames would give
    // only 750. The interval of 0.005 is shorter than a frame, so it has to fire several times in
    // one.
    EXPECT_THAT((std::array{repeats, chained, looped, fastRepeats}), ElementsAre(769, 769, 769, 20000));
}

TEST_F(TimerTest, TimersFireInTheFrameAndTheOrderThatTheyFallDue) {
    std::string fired;
    const auto note = [&](char letter) { return [&fired, letter] { fired += letter; }; };
    // Added out of order on purpose. The sixth frame ends at 0.1, which takes in `a` by its
    // earlier time and then `b` and `c` in the order they were added, but not `d` at 0.101.
    stage().timeline().at(0.1f, note('b')).at(0.1f, note('c')).at(0.09f, note('a')).at(0.101f, note('d'));
    playFrames(5);
    EXPECT_EQ(fired, "");
    playFrames(1);
    EXPECT_EQ(fired, "abc");
}

TEST_F(TimerTest, CancellingTakesOneTagOfOneNodeEvenWithinTheFrame) {
    std::string fired;
    stage().every(
        0.1f, [&] { fired += 'a', stage().cancel(1); }, 1);
    stage().after(
        0.1f, [&] { fired += 'x'; }, 1);
    stage().run({act::wait(0.2f), act::call([&] { fired += 'x'; })}, 1);
    stage().after(
        0.2f, [&] { fired += 'b'; }, 2);
    stage()
        .add(Node::create())
        ->after(
            0.3f, [&] { fired += 'c'; }, 1);
    playFrames(60);
    EXPECT_EQ(fired, "abc");
}

TEST_F(TimerTest, RepeatingATagAgainChangesItsPaceAndKeepsItsRunningTime) {
    std::vector<double> times;
    const auto note = [&] { times.push_back(std::round(director().gameTime().now() * 100) / 100); };
    stage().every(1, note, 7);
    playFrames(30);
    // Half a second has already run, so the new pace falls due at 0.75 and then at 1.5. Starting
    // afresh would give 1.25 and 2.
    stage().every(0.75f, note, 7);
    playFrames(90);
    EXPECT_THAT(times, ElementsAre(0.75, 1.5));
}

TEST_F(TimerTest, TheTimeScaleSparesFramesAndUnscaledNodesButAPauseDoesNot) {
    std::array<int, 3> counts{};
    stage().every(0.1f, [&] { ++counts[0]; });
    stage().everyFrame([&] { ++counts[1]; });
    const auto unscaled = stage().add(Node::create());
    unscaled->ignoreTimeScale();
    unscaled->every(0.1f, [&] { ++counts[2]; });
    for (const float scale : {0.5f, 0.f}) {
        director().setTimeScale(scale);
        playFrames(60);
    }
    director().pause();
    playFrames(60);
    // The timer sees half a second of scaled time and fires 5 times, the frame callback counts all
    // 120 frames, and the unscaled timer fires 20 times in two seconds. The paused second adds to
    // none of them.
    EXPECT_THAT(counts, ElementsAre(5, 120, 20));
}

TEST_F(ActionTest, EasesBendTheWayButEndOnTheTarget) {
    // Where a move of 100 points stands after a quarter of its time. With power 2, `in` squares
    // the quarter to 6.25, while `out` takes its root and reaches 50. The back curves leave the
    // straight path, `backIn` even to below zero.
    const std::pair<Ease, float> cases[] = {{{}, 25},
                                            {ease::in(2), 6.25f},
                                            {ease::out(2), 50},
                                            {ease::inOut(2), 12.5f},
                                            {ease::expoIn(), 0.55f},
                                            {ease::expoOut(), 82.32f},
                                            {ease::backIn(), -6.41f},
                                            {ease::backOut(), 81.74f},
                                            {ease::elasticOut(), 91.16f}};
    for (const auto& [curve, afterAQuarter] : cases) {
        const auto node = stage().add(Node::create());
        node->run({act::moveTo(1, {100, 0}, curve)});
        playFrames(15);
        EXPECT_THAT(node->position(), IsAt(afterAQuarter, 0));
        playFrames(45);
        // Compared without the tolerance of `IsAt`, so a curve may not leave a remainder at its
        // end.
        EXPECT_EQ(node->position(), (Vec2{100, 0}));
    }
}

TEST_F(ActionTest, RelativeMovesAddUpAndTheLaterAbsoluteMoveWins) {
    const auto hopper = stage().add(Node::create()), walker = stage().add(Node::create());
    hopper->run({act::moveBy(1, {10, 0})});
    hopper->run({act::jumpBy(1, {30, 0}, 50)});
    walker->run({act::moveTo(1, {100, 0})});
    playFrames(30);
    // Halfway, the two relative moves have added 5 and 15, and the jump is at its peak of 50.
    EXPECT_THAT(hopper->position(), IsAt(20, 50));
    walker->run({act::moveTo(0.1f, {0, 7})});
    // The first move would reach (100, 0) within these frames. It must not pull the walker back
    // after the shorter one has ended.
    playFrames(30);
    EXPECT_THAT(hopper->position(), IsAt(40, 0));
    EXPECT_THAT(walker->position(), IsAt(0, 7));
}

TEST_F(ActionTest, EachActionStartsFromWhereTheLastLeftTheNode) {
    const auto node = stage().add(Node::create());
    // The first three actions end at 0.1 seconds, and those that follow take 0.2 each. The checks
    // therefore fall in the middle of a fade from 100 to 200, a scale from 3 to 1 and a turn from
    // 40 to -40, each beginning at the value left before it.
    node->run({act::fadeTo(0.001f, 100), act::scaleTo(0, 3), act::rotateBy(0.099f, 40),
               act::fadeTo(0.2f, 200), act::scaleTo(0.2f, 1), act::rotateTo(0.2f, -40), act::blink(0.2f, 1),
               act::removeSelf(), act::call([] { ADD_FAILURE() << "ran on a removed node"; })});
    playFrames(12);
    EXPECT_NEAR(node->opacity(), 150, 1);
    playFrames(12);
    EXPECT_THAT(node->scale(), IsAt(2, 2));
    playFrames(12);
    EXPECT_NEAR(node->rotation(), 0, 0.01);
    playFrames(8);
    EXPECT_FALSE(node->isVisible());
    playFrames(10);
    EXPECT_TRUE(node->isVisible() && node->isRemoved());
}

TEST_F(ActionTest, ALoopThatTakesNoTimeDoesNotHangTheFrame) {
    int calls = 0;
    // The limit of 1000 lets a loop that spins within one frame come to an end, so that the test
    // fails by its count instead of hanging.
    stage().loop({act::call([&] { ++calls < 1000 ? void() : stage().cancelAll(); })});
    playFrames(1);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
