#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Plain shapes in flat colours.
class DrawNode : public Node {
public:
    static Ref<DrawNode> create() { return std::make_shared<DrawNode>(); }

    /// A line, never thinner than one point.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color, int opacity = 255);
    void drawRect(Rect rect, Color color, int opacity = 255);
    void drawDot(Vec2 center, float radius, Color color, int opacity = 255);

protected:
    void draw(Painter& painter, const Transform& toScreen) override;

private:
    struct Shape {
        Transform fromUnitSquare;
        bool round;
        Color color;
        int opacity;
    };

    std::vector<Shape> shapes_;
};

} // namespace engine
