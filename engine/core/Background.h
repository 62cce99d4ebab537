#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

/// How many threads `runInBackground` keeps, at the most: one fewer than the cores, and at least one.
inline constexpr int backgroundThreadsAtMost = 3;

/// Runs the job on one of a few threads that last as long as the program, in the order in which jobs come.
/// When the program ends, a job that has begun is finished, and the jobs still waiting are let go of unrun:
/// ending takes no longer than the longest job. A job must not throw; that ends the program, as on any
/// thread.
void runInBackground(std::function<void()> job);

/// Work asked for ahead of its need. A background thread does it, unless whoever needs it gets there first.
/// For one thread, the one that asks; copies share the one piece of work.
///
/// - The work runs once at the most, on a background thread or on the taker's.
/// - When the last copy goes before the background has begun, the work is never done. What the background
///   has begun it finishes, and its result is let go of.
/// - It is not waited for when the program ends, unless it has begun; a later `take` does it then.
/// - What the work throws reaches `take` (or `abandon`), wherever it ran.
/// - The result is given once: after `take`, `abandon` or `cancel`, `take` and `abandon` throw
///   `std::future_error` with `future_errc::future_already_retrieved`, rather than wait for ever.
template <class Result>
class Ahead {
public:
    explicit Ahead(std::function<Result()> work) : state_(std::make_shared<State>(std::move(work))) {
        // Only a weak hold, so that dropping every copy is what keeps the work from beginning.
        runInBackground([weak = std::weak_ptr(state_)] {
            if (const auto state = weak.lock(); state && state->claim())
                state->run();
        });
    }

    /// Whether `take` would give at once what the background has made. False once the result is given.
    bool isReady() const {
        return !state_->given &&
               state_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Waits for the background if it has begun, and otherwise does the work now. Only once.
    Result take() {
        giveOnce();
        return state_->claim() ? state_->work() : state_->result.get();
    }
    /// Keeps the background from beginning. What it has begun it finishes, and its result is let go of.
    void cancel() {
        state_->given = true;
        state_->claim();
    }
    /// Keeps the background from beginning, and gives the result if it had begun already. Only once.
    std::optional<Result> abandon() {
        giveOnce();
        if (state_->claim())
            return std::nullopt;
        return state_->result.get();
    }

private:
    struct State {
        explicit State(std::function<Result()> work) : work(std::move(work)) {}

        bool claim() { return !claimed.exchange(true); }

        /// On the background thread, after a successful claim.
        void run() {
            try {
                promise.set_value(work());
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }

        std::function<Result()> work;
        std::atomic<bool> claimed = false;
        bool given = false; ///< Only the asking thread reads or writes it.
        std::promise<Result> promise;
        std::future<Result> result = promise.get_future();
    };

    void giveOnce() {
        if (std::exchange(state_->given, true))
            throw std::future_error(std::future_errc::future_already_retrieved);
    }

    std::shared_ptr<State> state_;
};

} // namespace engine
