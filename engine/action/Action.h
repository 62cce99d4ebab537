#pragma once

#include "engine/action/Ease.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

class Node;

/// One change to a node over time. `Node::run` plays a list of them in turn; two lists run side by side.
struct Action {
    /// Brings the node to a point of the change, 1 being its end.
    using Tween = std::function<void(Node&, float progress)>;

    float seconds = 0;
    Ease ease;
    /// Notes where the node stands when the action's turn comes. Empty for a plain wait.
    std::function<Tween(Node&)> begin;
};

using Actions = std::vector<Action>;

namespace act {

Action wait(float seconds);
Action call(std::function<void()> function);
Action removeSelf();

/// Takes over from any earlier `moveTo` of the same node.
Action moveTo(float seconds, Vec2 target, Ease ease = {});
/// Adds to whatever else moves the node.
Action moveBy(float seconds, Vec2 distance, Ease ease = {});
Action jumpBy(float seconds, Vec2 distance, float height);
Action scaleTo(float seconds, Vec2 scale, Ease ease = {});
Action scaleTo(float seconds, float scale, Ease ease = {});
Action rotateTo(float seconds, float degrees, Ease ease = {});
Action rotateBy(float seconds, float degrees, Ease ease = {});
Action fadeTo(float seconds, int opacity, Ease ease = {});
/// Hides and shows the node, leaving it shown.
Action blink(float seconds, int times);

} // namespace act
} // namespace engine
