#pragma once

#include "Classes/app/Host.h"
#include "engine/core/Application.h"
#include "engine/core/Events.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "host/LaunchOptions.h"
#include "tools/driver/NodeList.h"

#include <deque>
#include <random>
#include <set>

namespace vortanel {

/// An event, with the seconds of the virtual clock at which it happened.
struct TimedEvent : engine::Event {
    double time;
};

/// Runs the real game with no display or sound, on a virtual clock and with seeded rolls. One exists at a
/// time. Its end is an orderly exit; a second runner on the same `dataDirectory` is a restart.
///
///     Runner game;
///     game.set(keys::stage, 5);
///     GameScene& scene = game.launchInto<GameScene>();
///     game.wait(2);
///     game.tap("cm_menuBtn.png");
class Runner {
public:
    struct Options {
        /// When empty the save lives in memory.
        std::filesystem::path dataDirectory;
        engine::Language language = engine::Language::English;
        int height = screen::fullHeight;
        std::uint32_t seed = 1;
        /// Replaces the build's; when empty no request is made.
        std::string reviewServer;
        /// What the wall clock shows at the start.
        std::int64_t startTime = 1'700'000'000;
        /// When empty, the folder beside the program.
        std::filesystem::path assetRoot;
        /// Decodes and mixes the sound, for whichever device SDL_AUDIODRIVER names.
        bool audible = false;
    };

    Runner();
    explicit Runner(const Options& options);
    ~Runner();

    template <class T>
    T get(const engine::Key<T>& key) const {
        return engine::store().get(key);
    }
    template <class T>
    void set(const engine::Key<T>& key, std::type_identity_t<T> value) {
        engine::store().set(key, std::move(value));
    }

    /// Starts the game as a host does, at the splash.
    void launch();
    bool isLaunched() const { return engine::director().scene() != nullptr; }
    /// Starts the game and goes straight to a scene, which is returned.
    template <class T>
    T& launchInto() {
        launch();
        engine::director().runScene(T::createScene);
        return *scene<T>();
    }
    /// The running scene, or null when it is of another class.
    template <class T>
    T* scene() const {
        return dynamic_cast<T*>(sceneContent());
    }
    /// The name of the running scene's class.
    std::string sceneName() const;

    /// Plays 60 frames a second. A request under way is given a moment of real time to be answered. A frame
    /// in which the screen is to be captured is drawn then, unless the caller draws every frame itself.
    void wait(double seconds);
    void setDrawsEveryFrame(bool draws) { drawsEveryFrame_ = draws; }
    /// Plays frame by frame until the condition holds; false if it has not after `limit` seconds.
    bool waitUntil(const std::function<bool()>& condition, double limit = 60);
    /// Seconds on the virtual clock, time away included.
    double time() const { return static_cast<double>(frames_) / 60 + secondsAway_; }
    /// The next rolls, ahead of the seeded ones.
    void queueRolls(std::initializer_list<std::uint32_t> rolls) {
        queuedRolls_.insert(queuedRolls_.end(), rolls);
    }

    /// Touches take no time.
    void down(engine::Vec2 point) { engine::director().touch(engine::TouchPhase::Began, point); }
    void move(engine::Vec2 point) { engine::director().touch(engine::TouchPhase::Moved, point); }
    void up(engine::Vec2 point) { engine::director().touch(engine::TouchPhase::Ended, point); }
    void tap(engine::Vec2 point);
    /// Taps the centre of `find(name)`, whatever lies over it. Throws std::runtime_error when there is none.
    void tap(std::string_view name);
    /// Drags over half a second and comes to rest before lifting, so that a list does not coast.
    void drag(engine::Vec2 from, engine::Vec2 to);
    void back();
    void background() { application_->setInBackground(true); }
    /// Goes to the background first, unless it is there already.
    void foreground(double secondsAway);

    std::vector<NodeInfo> nodes() const;
    /// The nodes with this picture, animation or whole text whose centre is on the screen and that can be
    /// seen or touched, back to front.
    std::vector<NodeInfo> findAll(std::string_view name) const;
    /// The front-most of those.
    std::optional<NodeInfo> find(std::string_view name) const;
    /// Whether a label on the screen, and not wholly clear, has `part` in its text.
    bool showsText(std::string_view part) const;

    /// The events since the last call.
    std::vector<TimedEvent> takeEvents() { return std::exchange(events_, {}); }
    /// How many of the events not yet taken are of this kind and name.
    int count(engine::EventKind kind, std::string_view name) const;
    /// Every asset, animation or glyph found missing so far.
    const std::set<std::string>& missing() const { return missing_; }

    /// Draws the scene, one pixel a point.
    engine::Image draw();
    /// Throws std::runtime_error when the picture cannot be saved.
    void shot(const std::filesystem::path& file);
    /// Made when first needed, with its offscreen surface.
    engine::Renderer& renderer();

private:
    struct Canvas;

    engine::Runtime::Settings runtimeSettings(const Options& options);
    std::uint32_t nextRoll();
    engine::Node* sceneContent() const;
    void step();

    std::mt19937 seededRolls_;
    std::deque<std::uint32_t> queuedRolls_;
    std::int64_t frames_ = 0;
    double framesOwed_ = 0; ///< What earlier waits were rounded by.
    bool drawsEveryFrame_ = false;
    double secondsAway_ = 0;
    std::vector<TimedEvent> events_;
    std::set<std::string> missing_;
    std::unique_ptr<engine::Application> application_;
    engine::Runtime runtime_;
    HostReportRoute hostReports_;
    std::unique_ptr<Canvas> canvas_;
};

} // namespace vortanel
