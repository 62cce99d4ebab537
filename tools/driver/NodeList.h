#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace vortanel {

/// A sprite, button, menu item, label or animation player as it stood when it was listed.
struct NodeInfo {
    enum class Kind { Picture, Text, Animation };

    Kind kind;
    /// Its picture (a button's normal one), text or animation.
    std::string name;
    /// On the screen, in points.
    engine::Vec2 center;
    engine::Size size;
    /// 0 also when it or an ancestor is hidden.
    int opacity;
    /// Whether it is a control; something else may still lie over it.
    bool touchable;
    engine::Ref<engine::Node> node;
    /// A text's lines as they are laid out; empty for the others.
    std::vector<std::string> lines;
};

/// Every such node of a tree, on the screen or not, in draw order.
std::vector<NodeInfo> listNodes(engine::Node& root);

} // namespace vortanel
