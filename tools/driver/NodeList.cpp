/*
 * Flattens a scene tree into a list of records by a depth-first walk. The walk hands two things
 * down from parent to child: the transform to the screen and whether every ancestor so far is
 * visible. Each node it reaches is tested for its class and adds one record or none, so the list
 * comes out in draw order.
 */
#include "tools/driver/NodeList.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"

namespace vortanel {
namespace {

using namespace engine;

void describe(Node& node, const Transform& toScreen, bool visible, std::vector<NodeInfo>& list) {
    const auto add = [&](NodeInfo::Kind kind, std::string_view name, std::vector<std::string> lines = {}) {
        list.push_back({kind, std::string(name), toScreen(node.size().center()),
                        toScreen.bounds(Rect::of(node.size())).size(), visible ? node.opacity() : 0,
                        visible && dynamic_cast<Control*>(&node), node.shared_from_this(), std::move(lines)});
    };
    if (const auto* sprite = dynamic_cast<Sprite*>(&node))
        add(NodeInfo::Kind::Picture, sprite->picture().name());
    else if (const auto* label = dynamic_cast<Label*>(&node))
        add(NodeInfo::Kind::Text, label->text(), label->lines());
    else if (const auto* player = dynamic_cast<AnimationPlayer*>(&node))
        add(NodeInfo::Kind::Animation, player->animation());
}

// Children with a negative z are drawn behind their parent, so they are walked before it is
// described. Stopping at the first other child relies on the children being sorted by z.
void walk(Node& node, const Transform& parentToScreen, bool visible, std::vector<NodeInfo>& list) {
    const Transform toScreen = parentToScreen * node.toParent();
    visible = visible && node.isVisible();
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->z() < 0; ++child)
        walk(**child, toScreen, visible, list);
    describe(node, toScreen, visible, list);
    for (; child != node.children().end(); ++child)
        walk(**child, toScreen, visible, list);
}

} // namespace

std::vector<NodeInfo> listNodes(Node& root) {
    std::vector<NodeInfo> list;
    walk(root, {}, true, list);
    return list;
}

} // namespace vortanel
