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
        const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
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
        for (std::unique_lock lock(mutex_); wake_.wait(lock, stop, [this] { return !jobs_.empty(); });) {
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
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_; ///< Last, so that they stop before the rest goes.
};

} // namespace

void runInBackground(std::function<void()> job) {
    static Workers workers;
    workers.add(std::move(job));
}

} // namespace engine
