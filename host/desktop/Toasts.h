#pragma once

#include "host/desktop/Overlay.h"

#include <deque>
#include <string>

namespace vortanel::desktop {

/// Messages to the player that slide in at the top of the screen, one after another, and take no touches.
class Toasts {
public:
    explicit Toasts(Overlay& overlay) : overlay_(overlay) {}

    /// A text that is already showing or waiting is not repeated.
    void show(std::string text, float seconds = 4);

private:
    struct Toast {
        std::string text;
        float seconds;
    };

    void showFirst();

    Overlay& overlay_;
    std::deque<Toast> queue_;
};

} // namespace vortanel::desktop
