/*
 * Keeps the scene tree and the work that runs on it. Parents own their children by Ref and
 * children point back plainly, while children_ stays sorted by z, then arrival, so painting walks
 * it forwards and the search for a control backwards. Tasks live in a Scheduler and are remembered
 * in tasks_, where marking one done cancels it. Once end() has set removed_, new children are
 * ended and new tasks marked done at once.
 */
#include "engine/scene/Node.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Director.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

const Timeline& Timeline::at(float seconds, std::function<void()> step) const {
    node_.after(seconds, std::move(step), tag_);
    return *this;
}

Node::~Node() {
    cancelAll();
    // A child can outlive this node through another Ref, so its parent pointer must be cleared
    // here or it would dangle.
    removeChildren();
}

void Node::adopt(const Ref<Node>& child, Vec2 position, int z) {
    assert(!child->parent_);
    static std::uint64_t arrivals = 0;
    child->position_ = position;
    child->z_ = z;
    child->arrival_ = ++arrivals;
    if (removed_)
        child->end();
    else
        insertInOrder(child);
}

void Node::insertInOrder(Ref<Node> child) {
    const auto order = [](const Ref<Node>& node) { return std::pair(node->z_, node->arrival_); };
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    child->parent_ = this;
    children_.insert(place, std::move(child));
}

Ref<Node> Node::detach() {
    // The parent may hold the last other Ref, so this one keeps the node alive through the erase
    // and for the caller.
    auto self = shared_from_this();
    if (Node* parent = std::exchange(parent_, nullptr))
        parent->children_.erase(std::ranges::find(parent->children_, self));
    return self;
}

void Node::remove() {
    detach()->end();
}

void Node::removeChildren() {
    // The list is emptied before any child ends, so an onRemoved() that touches children_ cannot
    // upset this loop.
    for (const auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        child->end();
    }
}

void Node::end() {
    removed_ = true;
    cancelAll();
    removeChildren();
    onRemoved();
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) == z)
        return;
    // Moved without end(), so tasks and children carry on. The old arrival_ is kept: among equals
    // of the new z the node still stands in the order of adding.
    if (Node* parent = parent_)
        parent->insertInOrder(detach());
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians), sin = std::sin(radians);
        transform = {Vec2{cos, -sin} * scale_.x, Vec2{sin, cos} * scale_.y};
    }
    const Size box = size();
    const Vec2 pivot{anchor_.x * box.width, anchor_.y * box.height};
    // Scale and rotation leave the pivot where it is. For a 100 by 50 box, centred anchor and
    // scale 2, the pivot (50, 25) is carried to (100, 50): the origin is position - (50, 25) when
    // placed by corner, position - (100, 50) otherwise.
    transform.origin = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.along(pivot));
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Scheduler& Node::clock() const {
    return clock_ ? *clock_ : director().gameTime();
}

void Node::ignoreTimeScale() {
    useClock(director().realTime());
}

void Node::keep(std::shared_ptr<Task> task) {
    task->done |= removed_;
    // Finished tasks are swept out only when the vector is about to grow, which bounds the list
    // without a scan at each call.
    if (tasks_.size() == tasks_.capacity())
        std::erase_if(tasks_, [](const auto& old) { return old->done; });
    if (!task->done)
        tasks_.push_back(std::move(task));
}

void Node::run(Actions actions, Tag tag) {
    keep(clock().addActions({this, tag}, std::move(actions), false));
}

void Node::loop(Actions actions, Tag tag) {
    keep(clock().addActions({this, tag}, std::move(actions), true));
}

void Node::after(float seconds, std::function<void()> function, Tag tag) {
    keep(clock().addTimer({.owner = this, .tag = tag, .due = clock().now() + seconds}, std::move(function)));
}

void Node::every(float seconds, std::function<void()> function, Tag tag) {
    double since = clock().now();
    // The old timer's last start is its due time less its interval. With interval 10, due at 12
    // and now 8, that is 2: a new interval of 20 falls due at 22, one of 5 at once, since 7 is
    // past.
    for (const auto& task : tasks_)
        if (tag != untagged && task->tag == tag && task->interval > 0 && !std::exchange(task->done, true))
            since = task->due - task->interval;
    const double due = std::max(since + seconds, clock().now());
    keep(clock().addTimer({.owner = this, .tag = tag, .interval = seconds, .due = due}, std::move(function)));
}

void Node::everyFrame(std::function<void()> function) {
    Scheduler& frames = director().realTime();
    const Task task{this, untagged, false, Director::frameSeconds, frames.now() + Director::frameSeconds};
    keep(frames.addTimer(task, std::move(function)));
}

void Node::cancel(Tag tag) {
    for (const auto& task : tasks_)
        task->done |= task->tag == tag;
}

void Node::cancelAll() {
    for (const auto& task : std::exchange(tasks_, {}))
        task->done = true;
}

void Node::visit(Painter& painter, const Transform& parentToScreen) {
    if (!visible_)
        return;
    const Transform transform = parentToScreen * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->visit(painter, transform);
    draw(painter, transform);
    for (; child != children_.end(); ++child)
        (*child)->visit(painter, transform);
}

Control* Node::controlAt(Vec2 point, const Transform& parentToScreen) {
    if (!visible_)
        return nullptr;
    const Transform transform = parentToScreen * toParent();
    Control* found = nullptr;
    auto child = children_.rbegin();
    for (; !found && child != children_.rend() && (*child)->z_ >= 0; ++child)
        found = (*child)->controlAt(point, transform);
    // The node itself comes between its children of z 0 or more, painted over it, and those of
    // negative z, painted behind.
    if (!found)
        found = ownControlAt(transform.undo(point));
    for (; !found && child != children_.rend(); ++child)
        found = (*child)->controlAt(point, transform);
    return found;
}

} // namespace engine
