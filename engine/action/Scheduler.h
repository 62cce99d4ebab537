#pragma once

#include "engine/action/Action.h"

#include <cstdint>
#include <memory>
#include <queue>

namespace engine {

/// Names a group of one node's timers and actions, so that they can be cancelled together.
using Tag = int;
inline constexpr Tag untagged = -1;

/// Something that a node has asked to happen later. It is `done` once it has run out or been cancelled.
struct Task {
    Node* owner; ///< Valid until the task is done: a node cancels its tasks when it ends.
    Tag tag;
    bool done = false;
    double interval = 0; ///< Of a repeating timer; 0 for everything else.
    double due = 0;
};

/// A clock, with the timers and actions that run on it.
class Scheduler {
public:
    /// Inside a timer or an action this is the moment it was due, so chained delays do not drift.
    double now() const { return now_; }

    /// Calls `function` at `due` and then, unless `interval` is 0, at that interval.
    std::shared_ptr<Task> addTimer(Task task, std::function<void()> function);
    std::shared_ptr<Task> addActions(Task task, Actions actions, bool forever);

    /// Moves the actions on, then fires the timers in the order they fall due.
    void advance(double seconds);

private:
    struct Timer : Task {
        std::function<void()> function;
    };
    struct Sequence : Task {
        Actions actions;
        bool forever;
        double actionStart;
        std::size_t current = 0;
        Action::Tween tween;
    };
    struct Appointment {
        double due;
        std::uint64_t order;
        std::shared_ptr<Timer> timer;

        bool operator<(const Appointment& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    void advance(Sequence& sequence, double until);
    void fireTimers(double until);

    double now_ = 0;
    std::uint64_t appointments_ = 0;
    std::priority_queue<Appointment> agenda_;
    std::vector<std::shared_ptr<Sequence>> sequences_;
};

} // namespace engine
