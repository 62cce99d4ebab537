/*
 * Moves a container layer up and down inside a fixed view. While it is held, drag shifts the
 * content and coast turns each frame's dragging into a velocity; after release, coast carries that
 * velocity on, springs back from the ends and then rests until the next grab.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Painter.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float friction = 0.94f;
constexpr float spring = 0.22f;
constexpr float wheelStep = 90;

} // namespace

Ref<ScrollView> ScrollView::create(Size view, float contentHeight) {
    auto scroller = std::make_shared<ScrollView>();
    scroller->setSize(view);
    scroller->container_ =
        scroller->add(Layer::create({view.width, contentHeight}), {0, view.height - contentHeight});
    scroller->everyFrame([self = scroller.get()] { self->coast(); });
    return scroller;
}

// For a view of 400 and content of 1000 the offset may run from -600 to 0, so 20 gives 20 and -650
// gives -50. Content shorter than the view is held at its top.
float ScrollView::overshoot() const {
    const float offset = container_->position().y, top = height() - container_->height();
    return offset - std::clamp(offset, top, std::max(top, 0.f));
}

void ScrollView::shift(float distance) {
    container_->setPosition(container_->position() + Vec2{0, distance});
}

void ScrollView::grab() {
    held_ = true;
    settled_ = false;
    velocity_ = draggedThisFrame_ = 0;
}

void ScrollView::drag(float distance) {
    const float before = overshoot();
    shift(distance);
    shift((before - overshoot()) * 0.6f); // Past an end, the content lags behind the finger.
    draggedThisFrame_ += distance;
}

void ScrollView::turnWheel(float notches) {
    shift(-notches * wheelStep);
    shift(-overshoot());
    velocity_ = 0;
}

void ScrollView::coast() {
    // Averaging halves the speed on each frame without movement, so a finger that pauses before
    // lifting doesn't fling the content.
    if (held_)
        velocity_ = (velocity_ + std::exchange(draggedThisFrame_, 0.f)) / 2;
    if (held_ || settled_)
        return;
    shift(velocity_);
    const float beyond = overshoot();
    velocity_ *= beyond == 0 ? friction : 0.5f;
    settled_ = std::abs(velocity_) < 0.1f && std::abs(beyond) < 0.5f;
    shift(-beyond * (settled_ ? 1 : spring));
}

void ScrollView::visit(Painter& painter, const Transform& parentToScreen) {
    painter.clipped((parentToScreen * toParent()).bounds(Rect::of(size())),
                    [&] { Node::visit(painter, parentToScreen); });
}

Control* ScrollView::controlAt(Vec2 point, const Transform& parentToScreen) {
    if (!isVisible() || !Rect::of(size()).contains((parentToScreen * toParent()).undo(point)))
        return nullptr;
    Control* inner = Node::controlAt(point, parentToScreen);
    // The view answers for its own empty space, so that a drag can start there.
    return inner ? inner : this;
}

} // namespace engine
