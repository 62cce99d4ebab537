#pragma once

namespace engine {

class Node;

/// A touch ends when it is released on its control, and is cancelled when it is released elsewhere or taken
/// over.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What a node is as well, when it takes touches.
class Control {
public:
    virtual Node& node() = 0;
    /// `inside` tells whether the touch is still over the control.
    virtual void onTouch(TouchPhase /*phase*/, bool /*inside*/) {}

protected:
    ~Control() = default;
};

} // namespace engine
