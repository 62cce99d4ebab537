/*
 * Moves a clock forward and runs tweens and timer functions on the way. An advance walks the
 * action sequences first, then the timer queue up to the same end time. While a timer or a
 * finishing tween runs, now_ holds its due moment. Callers share the Task objects kept here, so
 * setting done on one cancels it.
 */
#include "engine/action/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Durations are floats and frames are sixtieths: without slack, 0.1 s would take seven frames.
constexpr double slack = 1e-4;

} // namespace

std::shared_ptr<Task> Scheduler::addTimer(Task task, std::function<void()> function) {
    auto timer = std::make_shared<Timer>(Timer{task, std::move(function)});
    agenda_.push({task.due, ++appointments_, timer});
    return timer;
}

std::shared_ptr<Task> Scheduler::addActions(Task task, Actions actions, bool forever) {
    // Born done when empty, so advance never indexes an empty list or takes a remainder by zero.
    task.done = actions.empty();
    // A loop that takes no time would never let the frame end.
    forever &= std::ranges::any_of(actions, [](const Action& action) { return action.seconds > 0; });
    return sequences_.emplace_back(
        std::make_shared<Sequence>(Sequence{task, std::move(actions), forever, now_}));
}

void Scheduler::advance(double seconds) {
    if (seconds <= 0)
        return;
    const double until = now_ + seconds;
    // By index: an action may start others, and those wait for the next frame.
    for (std::size_t i = 0, count = sequences_.size(); i < count; ++i)
        advance(*sequences_[i], until);
    std::erase_if(sequences_, [](const auto& sequence) { return sequence->done; });
    fireTimers(until);
    now_ = until;
}

void Scheduler::advance(Sequence& sequence, double until) {
    while (!sequence.done) {
        const Action& action = sequence.actions[sequence.current];
        if (!sequence.tween && action.begin)
            sequence.tween = action.begin(*sequence.owner);
        const double end = sequence.actionStart + action.seconds;
        if (end > until + slack) {
            if (sequence.tween) {
                // The previous action may have ended up to slack past until, which would make this
                // negative.
                const double elapsed = std::max(0.0, until - sequence.actionStart);
                sequence.tween(*sequence.owner, action.ease(static_cast<float>(elapsed / action.seconds)));
            }
            return;
        }

        // The next action starts at the exact end, not at until: after a 0.25 s action, a frame
        // ending at 0.26 s finds it 0.01 s in.
        now_ = sequence.actionStart = end;
        if (const auto tween = std::exchange(sequence.tween, nullptr)) {
            const auto keptAlive = sequence.owner->shared_from_this();
            tween(*keptAlive, 1);
        }
        sequence.current = (sequence.current + 1) % sequence.actions.size();
        // Or-ed in, so a cancellation made inside the tween is not undone.
        sequence.done |= sequence.current == 0 && !sequence.forever;
    }
}

void Scheduler::fireTimers(double until) {
    while (!agenda_.empty() && agenda_.top().due <= until + slack) {
        const auto timer = agenda_.top().timer;
        agenda_.pop();
        if (timer->done)
            continue;
        now_ = timer->due;
        timer->done = timer->interval <= 0;
        // Requeued before the call, so the function can still cancel it. Due at 1.0 with interval
        // 0.5, it comes again at 1.5, in this same advance if until reaches that far.
        if (!timer->done)
            agenda_.push({timer->due += timer->interval, ++appointments_, timer});
        const auto keptAlive = timer->owner->shared_from_this();
        timer->function();
    }
}

} // namespace engine
