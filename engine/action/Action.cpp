/*
 * Builds the actions that `Node::run` plays. An action's `begin` looks at the node when its turn
 * comes and returns a tween, which is then called with the progress. The "To" actions remember the
 * starting value and blend towards a target, so they overwrite other changes to it. The "By"
 * actions and the jump add only what is new since the last call, so they can overlap with others.
 */
#include "engine/action/Action.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <utility>

namespace engine::act {
namespace {

Vec2 between(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}

/// An action that needs to know nothing of where the node started.
Action plain(float seconds, Ease ease, Action::Tween tween) {
    // Hands out a fresh copy of the tween at each beginning, so a `done` counter inside it starts
    // from zero again.
    return {seconds, ease, [tween = std::move(tween)](Node&) { return tween; }};
}

} // namespace

Action wait(float seconds) {
    return {seconds};
}

Action call(std::function<void()> function) {
    return plain(0, {}, [function = std::move(function)](Node&, float) { function(); });
}

Action removeSelf() {
    return plain(0, {}, [](Node& node, float) { node.remove(); });
}

Action moveTo(float seconds, Vec2 target, Ease ease) {
    return {seconds, ease, [target](Node& mover) -> Action::Tween {
                // A later `moveTo` makes its own claim when it begins. This one then no longer
                // holds the position and stops writing to it.
                return [target, from = mover.position(), claim = mover.claimPosition()](Node& node, float t) {
                    if (node.holdsPosition(claim))
                        node.setPosition(between(from, target, t));
                };
            }};
}

Action moveBy(float seconds, Vec2 distance, Ease ease) {
    // Progress of 0.25 and then 1 with a distance of 100 adds 25 and then 75.
    return plain(seconds, ease, [distance, done = 0.f](Node& node, float t) mutable {
        node.setPosition(node.position() + distance * (t - std::exchange(done, t)));
    });
}

Action jumpBy(float seconds, Vec2 distance, float height) {
    return plain(seconds, {}, [distance, height, done = Vec2{}](Node& node, float t) mutable {
        // The arc peaks at half time, where 4 * 0.5 * 0.5 = 1 gives the full height, and is back
        // to zero at the end.
        const Vec2 offset = distance * t + Vec2{0, 4 * height * t * (1 - t)};
        node.setPosition(node.position() + (offset - std::exchange(done, offset)));
    });
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
    return {seconds, ease, [scale](Node& start) -> Action::Tween {
                return [scale, from = start.scale()](Node& node, float t) {
                    node.setScale(between(from, scale, t));
                };
            }};
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, {scale, scale}, ease);
}

Action rotateTo(float seconds, float degrees, Ease ease) {
    return {seconds, ease, [degrees](Node& start) -> Action::Tween {
                return [degrees, from = start.rotation()](Node& node, float t) {
                    node.setRotation(std::lerp(from, degrees, t));
                };
            }};
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    return plain(seconds, ease, [degrees, done = 0.f](Node& node, float t) mutable {
        node.setRotation(node.rotation() + degrees * (t - std::exchange(done, t)));
    });
}

Action fadeTo(float seconds, int opacity, Ease ease) {
    return {seconds, ease, [opacity](Node& start) -> Action::Tween {
                return [opacity, from = start.opacity()](Node& node, float t) {
                    node.setOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * t));
                };
            }};
}

Action blink(float seconds, int times) {
    return plain(seconds, {}, [times](Node& node, float t) {
        // With `times` at 2 the node is hidden, shown, hidden and shown for a quarter each. The
        // test for 1 is needed because 4 % 2 would hide it at the end.
        node.setVisible(t >= 1 || static_cast<int>(t * static_cast<float>(2 * times)) % 2 == 1);
    });
}

} // namespace engine::act
