#include "engine/core/Background.h"

#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

class Workers {
public:
    Workers() {
        const int count =
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, backgroundThreadsAtMost);
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }

    /// Stops them all before joining any, so that none goes on to the jobs that wait.
    ~Workers() {
        for (std::jthread& thread : threads_)
            thread.request_stop();
    }

    void add(std::function<void()> job) {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        // The wait tells whether there are jobs, even when asked to stop: the stop has to be looked at too.
        for (std::unique_lock lock(mutex_);
             wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested();) {
            const auto job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            SDL_TLSCleanup(); // A damaged file leaves an error text, which SDL frees only for its own
                              // threads.
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_; ///< Those left at the end go unrun, after the threads.
    std::vector<std::jthread> threads_;      ///< Last, so that they stop before the rest goes.
};

} // namespace

void runInBackground(std::function<void()> job) {
    static Workers workers;
    workers.add(std::move(job));
}

} // namespace engine
