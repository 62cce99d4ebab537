#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

#include <map>

namespace engine {

class ScrollView;

/// Gives each touch to the front-most control under it, until a scroll view around that takes it over.
class Touches {
public:
    void route(Node& scene, TouchPhase phase, Vec2 position, int finger);
    void cancelAll();
    static void scroll(Node& scene, Vec2 position, float notches);

private:
    struct Touch {
        Ref<Control> control; ///< Null once the touch has become a drag.
        Ref<ScrollView> scrollView;
        Vec2 last; ///< Where it began, or was last dragged to.
    };

    void begin(Node& scene, Vec2 position, int finger);
    static void move(Touch& touch, Node& scene, Vec2 position);
    void finish(int finger, const Control* releasedOn);

    std::map<int, Touch> touches_;
};

} // namespace engine
