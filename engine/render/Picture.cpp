#include "engine/render/Picture.h"

#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

/// A decode asked for ahead. Whichever thread claims it first does it.
struct Picture::Job {
    Source source;
    std::atomic<bool> claimed = false;
    std::promise<Decoded> promise;
    std::future<Decoded> result = promise.get_future();

    bool claim() { return !claimed.exchange(true); }
};

namespace {

/// A few threads that decode pictures in the order asked, for as long as the program runs.
class Decoders {
public:
    Decoders() {
        const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }

    void add(std::shared_ptr<Picture::Job> job) {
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
            if (job->claim())
                job->promise.set_value(Picture::Decoded{Image::fromPng(job->source())});
            SDL_TLSCleanup(); // A damaged picture leaves an error text, which SDL frees only for its own
                              // threads.
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::shared_ptr<Picture::Job>> jobs_;
    std::vector<std::jthread> threads_; ///< Last, so that they stop before the rest goes.
};

constexpr std::uint32_t longestSide = 8192;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

} // namespace

void Picture::decodeAhead() const {
    static Decoders decoders;
    if (ahead_ || !source_)
        return;
    ahead_ = std::make_shared<Job>();
    ahead_->source = source_;
    decoders.add(ahead_);
}

bool Picture::isDecodedAhead() const {
    return ahead_ && ahead_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Picture::Decoded Picture::takeDecoded() const {
    const auto job = std::exchange(ahead_, nullptr);
    if (!job || job->claim())
        return Decoded{decode()};
    return job->result.get();
}

std::optional<Picture> Picture::fromPng(std::string_view name, Source source) {
    const std::string bytes = source();
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG"))
        return std::nullopt;
    const std::uint32_t width = bigEndian(bytes.substr(16, 4)), height = bigEndian(bytes.substr(20, 4));
    if (width > longestSide || height > longestSide)
        return std::nullopt;
    Picture picture;
    picture.name_ = name;
    picture.source_ = std::move(source);
    picture.size_ = {static_cast<float>(width), static_cast<float>(height)};
    return picture;
}

} // namespace engine
