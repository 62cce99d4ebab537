#pragma once

#include "engine/core/Background.h"

#include <future>
#include <utility>

namespace vortanel::test {

/// Keeps every background thread busy until it is let go, so that what only they may do waits for it.
class BackgroundHeld {
public:
    BackgroundHeld() {
        for (int thread = 0; thread < engine::backgroundThreadsAtMost; ++thread)
            engine::runInBackground([open = open_] { open.wait(); });
    }
    ~BackgroundHeld() { letGo(); }
    BackgroundHeld(const BackgroundHeld&) = delete;
    BackgroundHeld& operator=(const BackgroundHeld&) = delete;

    void letGo() {
        if (!std::exchange(gone_, true))
            gate_.set_value();
    }

private:
    std::promise<void> gate_;
    std::shared_future<void> open_ = gate_.get_future().share();
    bool gone_ = false;
};

} // namespace vortanel::test
