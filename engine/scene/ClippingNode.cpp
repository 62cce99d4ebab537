/*
 * Draws a node's children through a mask painted by a separate stencil node.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Painter.h"

namespace engine {

Ref<ClippingNode> ClippingNode::create(Ref<Node> stencil, Shows shows, float alphaThreshold) {
    auto node = std::make_shared<ClippingNode>();
    node->stencil_ = std::move(stencil);
    node->shows_ = shows;
    node->alphaThreshold_ = alphaThreshold;
    return node;
}

void ClippingNode::visit(Painter& painter, const Transform& parentToScreen) {
    if (!isVisible() || children().empty())
        return;
    // The stencil is not a child, so this node's own transform is applied here, while Node::visit
    // is given the parent's.
    painter.masked([&] { stencil_->visit(painter, parentToScreen * toParent()); }, shows_ == Shows::Outside,
                   alphaThreshold_, [&] { Node::visit(painter, parentToScreen); });
}

} // namespace engine
