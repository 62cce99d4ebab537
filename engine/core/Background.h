#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace engine {

/// Runs the job on one of a few threads that last as long as the program, in the order in which jobs come.
void runInBackground(std::function<void()> job);

/// Work asked for ahead of its need. A background thread does it, unless whoever needs it gets there first.
/// For one thread, the one that asks.
template <class Result>
class Ahead {
public:
    explicit Ahead(std::function<Result()> work) : state_(std::make_shared<State>(std::move(work))) {
        runInBackground([state = state_] {
            if (state->claim())
                state->promise.set_value(state->work());
        });
    }

    bool isReady() const {
        return state_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Waits for the background if it has begun, and otherwise does the work now. Only once.
    Result take() { return state_->claim() ? state_->work() : state_->result.get(); }
    /// Keeps the background from beginning. What it has begun it finishes, and its result is let go of.
    void cancel() { state_->claim(); }
    /// Keeps the background from beginning, and gives the result if it had begun already. Only once.
    std::optional<Result> abandon() {
        if (state_->claim())
            return std::nullopt;
        return state_->result.get();
    }

private:
    struct State {
        explicit State(std::function<Result()> work) : work(std::move(work)) {}

        bool claim() { return !claimed.exchange(true); }

        std::function<Result()> work;
        std::atomic<bool> claimed = false;
        std::promise<Result> promise;
        std::future<Result> result = promise.get_future();
    };

    std::shared_ptr<State> state_;
};

} // namespace engine
