#pragma once

#include "engine/core/Background.h"

#include <future>
#include <utility>

namespace vortanel::test {

/// Shut until opened; then everyone passes.
class Gate {
public:
    Gate() = default;
    ~Gate() { open(); }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    void open() {
        if (!std::exchange(isOpen_, true))
            opening_.set_value();
    }
    /// What waits on it, and may outlive it.
    std::shared_future<void> opened() const { return opened_; }
    void pass() const { opened_.wait(); }

private:
    bool isOpen_ = false;
    std::promise<void> opening_;
    std::shared_future<void> opened_ = opening_.get_future().share();
};

/// Keeps every background thread busy until it is let go of, so that what is queued meanwhile waits, and
/// what only they may do is not done.
class HeldBackground {
public:
    HeldBackground() {
        for (int thread = 0; thread < engine::backgroundThreadsAtMost; ++thread)
            engine::runInBackground([opened = gate_.opened()] { opened.wait(); });
    }

    void letGo() { gate_.open(); }

private:
    Gate gate_; ///< Opens as it goes, at the latest.
};

} // namespace vortanel::test
