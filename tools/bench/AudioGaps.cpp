#include "Classes/game/GameScene.h"
#include "Classes/story/EpisodeScene.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "tools/bench/HeavyScene.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/RawQuads.h"
#include "tools/player/Player.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace vortanel::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct DeviceFormat {
    int frequency;
    int frameBytes;
};

DeviceFormat deviceFormat() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency == 0 || channels == 0)
        throw std::runtime_error("no sound device to time");
    return {frequency, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8};
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// When the sound device's callback ran, as it finished mixing each buffer, and how long its thread had
/// been on a processor and waiting for one by then. The callback alone writes, into room kept beforehand, so
/// that the clock itself never holds it.
class CallbackClock {
public:
    struct Tick {
        double time; ///< From the start.
        double runningMs;
        double queuedMs;
    };

    explicit CallbackClock(Clock::time_point start) : start_(start) { Mix_SetPostMix(&tick, this); }
    CallbackClock(const CallbackClock&) = delete;
    CallbackClock& operator=(const CallbackClock&) = delete;
    ~CallbackClock() {
        Mix_SetPostMix(nullptr, nullptr);
        if (schedule_ >= 0)
            ::close(schedule_);
    }

    std::size_t count() const { return std::min(count_.load(std::memory_order_acquire), ticks_.size()); }
    const Tick& operator[](std::size_t callback) const { return ticks_.at(callback); }
    int bufferFrames() const { return bufferBytes_.load() / deviceFormat().frameBytes; }
    /// Of the sound in one buffer.
    double bufferMs() const { return 1000.0 * bufferFrames() / deviceFormat().frequency; }

private:
    static void SDLCALL tick(void* clock, Uint8* /*stream*/, int bytes) {
        auto& self = *static_cast<CallbackClock*>(clock);
        self.bufferBytes_.store(bytes, std::memory_order_relaxed);
        const std::size_t callback = self.count_.load(std::memory_order_relaxed);
        if (callback >= self.ticks_.size())
            return;
        Tick& tick = self.ticks_[callback];
        tick.time = millisecondsSince(self.start_);
        if (self.schedule_ < 0)
            self.schedule_ = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
        std::array<char, 96> text{};
        if (::pread(self.schedule_, text.data(), text.size() - 1, 0) > 0) {
            unsigned long long running = 0, queued = 0;
            std::sscanf(text.data(), "%llu %llu", &running, &queued);
            tick.runningMs = static_cast<double>(running) / 1e6;
            tick.queuedMs = static_cast<double>(queued) / 1e6;
        }
        self.count_.store(callback + 1, std::memory_order_release);
    }

    Clock::time_point start_;
    std::vector<Tick> ticks_ = std::vector<Tick>(1 << 16); ///< Some 25 minutes of buffers.
    std::atomic<std::size_t> count_ = 0;
    std::atomic<int> bufferBytes_ = 0;
    int schedule_ = -1; ///< The callback thread's own.
};

/// Plays frame by frame at the pace of the wall clock, drawing each, as the host does, so that the sound
/// device sees the scene switches as a player's would.
class PacedPlay {
public:
    explicit PacedPlay(Player& game) : game_(game), next_(Clock::now()) {}

    void play(double seconds) {
        for (const double end = game_.time() + seconds; game_.time() < end;)
            frame();
    }
    void playUntil(const std::function<bool()>& condition, double limit = 60) {
        for (const double end = game_.time() + limit; !condition();) {
            if (game_.time() >= end)
                throw std::runtime_error("the game did not get where the sound is timed");
            frame();
        }
    }

private:
    void frame() {
        game_.wait(engine::Director::frameSeconds);
        director().draw(game_.renderer());
        finishDrawing();
        next_ += std::chrono::microseconds(1'000'000 / 60);
        if (const auto now = Clock::now(); next_ < now)
            next_ = now; // A slow frame is not made up for by a burst.
        std::this_thread::sleep_until(next_);
    }

    Player& game_;
    Clock::time_point next_;
};

} // namespace

// Splash to the main scene, to the first episode, whose music starts as it does, and back, in real time. The
// bench's sound driver sleeps for every buffer it takes, so a callback that is held shows as a gap; a driver
// that ran ahead of the clock would hide it, and is refused.
Figures measureAudioGaps(Player& game) {
    HeavyScene::prepareSave(game);
    const auto start = Clock::now();
    const CallbackClock callbacks(start);
    std::vector<std::pair<double, std::string_view>> switches; // When each began, for the log.
    const auto mark = [&](std::string_view name) { switches.emplace_back(millisecondsSince(start), name); };

    PacedPlay paced(game);
    mark("splash");
    game.launch();
    paced.playUntil([&] { return game.scene<GameScene>() != nullptr; });
    mark("main scene");
    paced.play(4);

    mark("episode");
    game.set(keys::episodeNo, 1);
    game.set(keys::story, StoryA);
    game.takeEvents();
    game.scene<GameScene>()->onEventView();
    paced.playUntil([&] { return game.scene<EpisodeScene>() != nullptr; });
    mark("episode scene");
    paced.playUntil([&] { return game.count(engine::EventKind::Music, "bgm_main.mp3") > 0; });
    mark("episode's music");
    paced.play(3);

    mark("back");
    game.scene<EpisodeScene>()->onGameView();
    paced.playUntil([&] { return game.scene<GameScene>() != nullptr; });
    paced.play(4);

    const std::size_t count = callbacks.count();
    if (count < 100)
        throw std::runtime_error("the sound device hardly ran");
    const double buffer = callbacks.bufferMs();
    const double period = (callbacks[count - 1].time - callbacks[0].time) / static_cast<double>(count - 1);
    if (period < 0.8 * buffer || period > 1.25 * buffer)
        throw std::runtime_error(fmt::format(
            "the sound driver does not keep time: {:.1f} ms of sound every {:.1f} ms", buffer, period));
    double worst = 0;
    for (std::size_t callback = 1; callback < count; ++callback) {
        const auto& [time, running, queued] = callbacks[callback];
        const auto& last = callbacks[callback - 1];
        const double gap = time - last.time;
        worst = std::max(worst, gap);
        if (gap <= 2 * buffer)
            continue;
        const auto during = std::ranges::find_if(switches.rbegin(), switches.rend(),
                                                 [&](const auto& begun) { return begun.first <= last.time; });
        engine::log(
            "the sound waited {:.1f} ms at {:.0f} ms, after the {}: {:.1f} ms of it on a processor and "
            "{:.1f} ms waiting for one",
            gap, time, during == switches.rend() ? "start" : during->second, running - last.runningMs,
            queued - last.queuedMs);
    }
    for (const auto& [time, name] : switches)
        engine::log("the {} at {:.0f} ms", name, time);
    engine::log("{} frames a buffer, {:.2f} ms of sound, one every {:.2f} ms", callbacks.bufferFrames(),
                buffer, period);
    return {
        {"audioGapMaxMs", worst, "the longest wait between two sound callbacks, through the scene switches"},
        {"audioBufferMs", buffer, "the sound in one of those callbacks' buffers"}};
}

} // namespace vortanel::bench
