/*
 * Follows each finger from landing to lifting, as a press on a control that may turn into a drag
 * of the scroll view around it. route sends each phase to begin, move or finish, and touches_
 * holds the touches under way. A handler may change the scene or the touches, so methods keep
 * their own reference to the control, or take the entry out, before they call one.
 */
#include "engine/ui/Touches.h"

#include "engine/ui/ScrollView.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

/// How far a finger may stray, in points, before its press becomes a drag.
constexpr float dragThreshold = 12;

Ref<ScrollView> scrollViewAround(Control* control) {
    for (Node* node = control ? &control->node() : nullptr; node; node = node->parent())
        if (auto view = std::dynamic_pointer_cast<ScrollView>(node->shared_from_this()))
            return view;
    return nullptr;
}

} // namespace

void Touches::route(Node& scene, TouchPhase phase, Vec2 position, int finger) {
    if (phase == TouchPhase::Began)
        begin(scene, position, finger);
    else if (phase != TouchPhase::Moved)
        finish(finger, phase == TouchPhase::Ended ? scene.controlAt(position, {}) : nullptr);
    else if (const auto touch = touches_.find(finger); touch != touches_.end())
        move(touch->second, scene, position);
}

void Touches::begin(Node& scene, Vec2 position, int finger) {
    finish(finger, nullptr);
    Control* target = scene.controlAt(position, {});
    if (!target)
        return;
    // The control's pointer shares ownership with its node, so the node lives at least as long as
    // the touch.
    const Touch touch{{target->node().shared_from_this(), target}, scrollViewAround(target), position};
    touches_[finger] = touch;
    if (touch.scrollView)
        touch.scrollView->grab();
    target->onTouch(TouchPhase::Began, true);
}

void Touches::move(Touch& touch, Node& scene, Vec2 position) {
    const float distance = position.y - touch.last.y;
    // last stays put during a press, so small moves add up: three of 5 points reach 15, pass the
    // threshold and drag by all 15. A null control implies a scroll view, since only a drag clears
    // it.
    if (touch.control && (!touch.scrollView || std::abs(distance) <= dragThreshold)) {
        const auto control = touch.control;
        control->onTouch(TouchPhase::Moved, scene.controlAt(position, {}) == control.get());
        return;
    }
    touch.last = position;
    touch.scrollView->drag(distance);
    if (const auto control = std::exchange(touch.control, nullptr))
        control->onTouch(TouchPhase::Cancelled, false);
}

void Touches::finish(int finger, const Control* releasedOn) {
    const auto entry = touches_.extract(finger);
    if (!entry)
        return;
    const Touch& touch = entry.mapped();
    if (touch.scrollView)
        touch.scrollView->release();
    if (touch.control) {
        const bool inside = releasedOn == touch.control.get();
        touch.control->onTouch(inside ? TouchPhase::Ended : TouchPhase::Cancelled, inside);
    }
}

void Touches::cancelAll() {
    // The first entry is looked up anew each time, as a handler may change the map.
    while (!touches_.empty())
        finish(touches_.begin()->first, nullptr);
}

void Touches::scroll(Node& scene, Vec2 position, float notches) {
    if (const auto view = scrollViewAround(scene.controlAt(position, {})))
        view->turnWheel(notches);
}

} // namespace engine
