#pragma once

#include "engine/action/Scheduler.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <vector>

namespace engine {

class Control;
class Painter;

template <class T>
using Ref = std::shared_ptr<T>;

/// Lists what happens on a node, each step counted from the same moment.
class Timeline {
public:
    Timeline(Node& node, Tag tag) : node_(node), tag_(tag) {}

    const Timeline& at(float seconds, std::function<void()> step) const;

private:
    Node& node_;
    Tag tag_;
};

/// An element of the scene tree. The origin is at the bottom left, and a child's position counts from the
/// lower-left corner of its parent's box. Nodes are always held by `Ref`.
class Node : public std::enable_shared_from_this<Node> {
public:
    static Ref<Node> create() { return std::make_shared<Node>(); }

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Adds a child and returns it.
    template <class T>
    Ref<T> add(Ref<T> child, Vec2 position = {}, int z = 0) {
        adopt(child, position, z);
        return child;
    }
    /// Takes the node out of the tree for good: its timers, actions and handlers, and its descendants',
    /// end. A `Ref` to it stays harmless to use.
    void remove();
    void removeChildren();
    bool isRemoved() const { return removed_; }
    Node* parent() const { return parent_; }
    /// Back to front.
    const std::vector<Ref<Node>>& children() const { return children_; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float width() const { return size().width; }
    float height() const { return size().height; }
    /// Children of negative z are drawn behind their parent; equal ones in the order they were added.
    int z() const { return z_; }
    void setZ(int z);
    /// 0 to 255. It does not pass to children.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// An invisible node hides its children too, and takes no touches.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    Transform toParent() const;
    Transform toScreen() const;

    /// Plays actions one after another: once, or over and over.
    void run(Actions actions, Tag tag = untagged);
    void loop(Actions actions, Tag tag = untagged);
    void after(float seconds, std::function<void()> function, Tag tag = untagged);
    Timeline timeline(Tag tag = untagged) { return {*this, tag}; }
    /// Repeats for ever. If a repeating timer has this tag already, its running time carries over.
    void every(float seconds, std::function<void()> function, Tag tag = untagged);
    /// Runs at the end of every frame, even while the time scale is 0.
    void everyFrame(std::function<void()> function);
    void cancel(Tag tag);
    void cancelAll();
    /// Whatever this node starts from now on keeps its pace whatever the time scale.
    void ignoreTimeScale();
    /// Whatever this node starts from now on runs on `clock`, which must outlive its use.
    void useClock(Scheduler& clock) { clock_ = &clock; }

    /// Lets the latest of several absolute moves have its way.
    unsigned claimPosition() { return ++positionClaims_; }
    bool holdsPosition(unsigned claim) const { return claim == positionClaims_; }

    /// Paints this node and its descendants.
    virtual void visit(Painter& painter, const Transform& parentToScreen);
    /// The front-most control at a point of the screen, or null.
    virtual Control* controlAt(Vec2 point, const Transform& parentToScreen);

protected:
    virtual void draw(Painter&, const Transform& /*toScreen*/) {}
    /// This node as a control, if it is one and has the point, given in its own coordinates.
    virtual Control* ownControlAt(Vec2) { return nullptr; }
    /// The place to let go of closures, which may hold the node's own ancestors.
    virtual void onRemoved() {}

    Scheduler& clock() const;
    /// From now on the position is that of the lower-left corner; the anchor is only a pivot.
    void placeByCorner() { placedByCorner_ = true; }

private:
    void adopt(const Ref<Node>& child, Vec2 position, int z);
    void insertInOrder(Ref<Node> child);
    Ref<Node> detach();
    void end();
    void keep(std::shared_ptr<Task> task);

    Node* parent_ = nullptr;
    Scheduler* clock_ = nullptr; ///< Null for the game clock.
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<Task>> tasks_;
    Vec2 position_, scale_{1, 1}, anchor_ = anchor::center;
    Size size_;
    float rotation_ = 0;
    int z_ = 0, opacity_ = 255;
    std::uint64_t arrival_ = 0;
    unsigned positionClaims_ = 0;
    Color color_ = white;
    bool visible_ = true, removed_ = false, placedByCorner_ = false;
};

} // namespace engine
