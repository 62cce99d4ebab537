#pragma once

#include <algorithm>
#include <chrono>

namespace vortanel::desktop {

/// Turns real time into sixty steps a second, whatever the display's rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the time is dropped, not caught up.
    static constexpr int mostStepsAtOnce = 15;

    explicit FramePacer(Clock::time_point start) : nextStep_(start) {}

    Clock::time_point nextStep() const { return nextStep_; }

    /// How many steps have fallen due since the last call.
    int takeSteps(Clock::time_point now) {
        const auto due = now < nextStep_ ? 0 : (now - nextStep_) / period + 1;
        nextStep_ += due * period;
        return static_cast<int>(std::min<Clock::rep>(due, mostStepsAtOnce));
    }

private:
    static constexpr std::chrono::nanoseconds period{16'666'667};

    Clock::time_point nextStep_;
};

} // namespace vortanel::desktop
