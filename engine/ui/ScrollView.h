#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {

/// A window onto a taller container, scrolled up and down with inertia and a bounce at the ends.
class ScrollView : public Layer, public Control {
public:
    /// It starts with the top of the container in view.
    static Ref<ScrollView> create(Size view, float contentHeight);

    /// Holds the content; its y is the scroll offset.
    const Ref<Layer>& container() const { return container_; }

    /// A finger lands, moves by some points upwards, and lifts.
    void grab();
    void drag(float distance);
    void release() { held_ = false; }
    void turnWheel(float notches);
    /// Ends the coasting after a flick, so that the container stays where it is moved; past an end it still
    /// springs back.
    void stop() { velocity_ = 0; }

    Node& node() override { return *this; }
    void visit(Painter& painter, const Transform& parentToScreen) override;
    Control* controlAt(Vec2 point, const Transform& parentToScreen) override;

private:
    /// How far the container is past an end: positive beyond its bottom, negative beyond its top.
    float overshoot() const;
    void shift(float distance);
    void coast();

    Ref<Layer> container_;
    float velocity_ = 0; ///< Points a frame.
    float draggedThisFrame_ = 0;
    bool held_ = false, settled_ = true;
};

} // namespace engine
