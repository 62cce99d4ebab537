#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil is painted, or only where it is not.
class ClippingNode : public Node {
public:
    enum class Shows { Inside, Outside };

    /// The stencil lies in this node's coordinates; its pixels count where their alpha exceeds the threshold.
    static Ref<ClippingNode> create(Ref<Node> stencil, Shows shows = Shows::Inside, float alphaThreshold = 0);

    void visit(Painter& painter, const Transform& parentToScreen) override;

private:
    Ref<Node> stencil_;
    Shows shows_ = Shows::Inside;
    float alphaThreshold_ = 0;
};

} // namespace engine
