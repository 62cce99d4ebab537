/*
 * Drives the game through the engine's director, one frame at a time. Time is a count of frames
 * plus the seconds spent away, so no real clock enters into what the game sees. The constructor
 * hands the runtime callbacks for rolls and wall clock and collects events through a listener;
 * launch() must come before anything that needs a scene. Lookups by name list the nodes afresh on
 * each call, and the drawing surface is built on first use.
 */
#include "tools/driver/Runner.h"

#include "Classes/app/AppDelegate.h"
#include "Classes/app/BuildSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"

#include <cxxabi.h>

namespace vortanel {
namespace {

using engine::director;

constexpr std::chrono::seconds requestPatience{2};

bool isOnScreen(const NodeInfo& node) {
    return engine::Rect::of(director().winSize()).contains(node.center);
}

} // namespace

// Members are built in this order: height comes first because the window and the renderer read it,
// and the display precedes the window made on it.
struct Runner::Canvas {
    int height;
    engine::Display display{engine::Display::Kind::Offscreen};
    engine::Window window{display, "Vortanel", screen::width, height};
    engine::Renderer renderer{{0, 0, screen::width, height}};
};

Runner::Runner() : Runner(Options{}) {}

Runner::Runner(const Options& options)
    : seededRolls_(options.seed), application_(AppDelegate::create()), runtime_(runtimeSettings(options)),
      hostReports_(engine::store()) {
    buildSettings().reviewServer = options.reviewServer;
    engine::setEventListener([this](const engine::Event& event) {
        events_.push_back({event, time()});
        // Kept apart from events_, which takeEvents() empties, so a missing name stays known and
        // is held once however often it is reported.
        if (event.kind == engine::EventKind::Missing)
            missing_.insert(event.name);
    });
}

Runner::~Runner() {
    // Going to the background comes first, while the listener and all members still exist. The
    // listener holds this, so it must be gone before the members are destroyed.
    if (isLaunched())
        background();
    engine::setEventListener(nullptr);
}

engine::Runtime::Settings Runner::runtimeSettings(const Options& options) {
    const auto assets = !options.assetRoot.empty()
                            ? options.assetRoot
                            : std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
    auto settings =
        LaunchOptions{options.dataDirectory, options.language, options.height}.runtimeSettings(assets);
    settings.audible = options.audible;
    // Both callbacks read members through this. Those members are declared ahead of runtime_, so
    // they exist before it is built and outlast it.
    settings.roll = [this] { return nextRoll(); };
    settings.wallClock = [this, start = options.startTime] {
        // Whole seconds: after 90 frames the clock has moved on by one.
        return start + frames_ / 60 + static_cast<std::int64_t>(secondsAway_);
    };
    return settings;
}

// Queued rolls do not advance the seeded generator. With 7 and 9 queued, the next two rolls are 7
// and 9, and then the seeded sequence goes on where it had stopped.
std::uint32_t Runner::nextRoll() {
    if (queuedRolls_.empty())
        return static_cast<std::uint32_t>(seededRolls_());
    const std::uint32_t roll = queuedRolls_.front();
    queuedRolls_.pop_front();
    return roll;
}

void Runner::launch() {
    if (isLaunched())
        throw std::runtime_error("the game is already launched");
    application_->launch();
}

// The class of a scene is that of the first child of the director's scene, not of the scene
// itself; scene<T>() and sceneName() both depend on this.
engine::Node* Runner::sceneContent() const {
    const auto& scene = director().scene();
    return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
}

std::string Runner::sceneName() const {
    const engine::Node* content = sceneContent();
    if (!content)
        return {};
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*content).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void Runner::step() {
    ++frames_;
    // Waiting here costs real time only; the virtual clock moves by one frame however long it
    // takes.
    engine::http().awaitAnswers(requestPatience);
    director().step();
    if (!drawsEveryFrame_ && director().wantsCapture())
        director().draw(renderer());
}

void Runner::wait(double seconds) {
    // Rounds to the nearest frame and carries the difference over. Three waits of 0.01 seconds ask
    // for 0.6 frames each: the first plays one and leaves -0.4, the second reaches 0.2 and plays
    // none, the third reaches 0.8 and plays one.
    for (framesOwed_ += seconds * 60; framesOwed_ >= 0.5; --framesOwed_)
        step();
}

bool Runner::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the deadline, so one that already holds plays no frame and
    // one met by the very last frame still counts.
    for (const double deadline = time() + limit; !condition(); step())
        if (time() >= deadline)
            return false;
    return true;
}

void Runner::tap(engine::Vec2 point) {
    down(point);
    up(point);
}

void Runner::tap(std::string_view name) {
    const auto target = find(name);
    if (!target)
        throw std::runtime_error("nothing on the screen is called \"" + std::string(name) + '"');
    tap(target->center);
}

void Runner::drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int steps = 15;
    down(from);
    for (int done = 1; done <= 2 * steps; ++done) {
        // The fraction reaches 1 at the 15th step, so the other 15 frames repeat the end point.
        move(from + (to - from) * std::min(static_cast<float>(done) / steps, 1.f));
        step();
    }
    up(to);
}

void Runner::back() {
    if (!application_->isInBackground())
        director().releaseKey(engine::KeyCode::Back);
    if (director().hasEnded())
        background();
}

void Runner::foreground(double secondsAway) {
    if (director().hasEnded())
        throw std::runtime_error("the game has ended");
    // The time away is added between leaving and returning, so that the game leaves at the old
    // time and returns at the later one.
    background();
    secondsAway_ += secondsAway;
    application_->setInBackground(false);
}

std::vector<NodeInfo> Runner::nodes() const {
    return isLaunched() ? listNodes(*director().scene()) : std::vector<NodeInfo>();
}

std::vector<NodeInfo> Runner::findAll(std::string_view name) const {
    auto found = nodes();
    // A control that is visible but wholly transparent stays in, as it can still be touched; a
    // hidden one is listed as not touchable and drops out.
    std::erase_if(found, [&](const NodeInfo& node) {
        return node.name != name || !isOnScreen(node) || (node.opacity == 0 && !node.touchable);
    });
    return found;
}

std::optional<NodeInfo> Runner::find(std::string_view name) const {
    const auto found = findAll(name);
    return found.empty() ? std::nullopt : std::optional(found.back());
}

bool Runner::showsText(std::string_view part) const {
    return std::ranges::any_of(nodes(), [&](const NodeInfo& node) {
        return node.kind == NodeInfo::Kind::Text && node.opacity > 0 && isOnScreen(node) &&
               node.name.find(part) != std::string::npos;
    });
}

int Runner::count(engine::EventKind kind, std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(
        events_, [&](const TimedEvent& event) { return event.kind == kind && event.name == name; }));
}

engine::Renderer& Runner::renderer() {
    // The height is taken once, at the first call, and kept for the life of the runner.
    if (!canvas_)
        canvas_.reset(new Canvas{static_cast<int>(std::lround(director().winSize().height))});
    return canvas_->renderer;
}

engine::Image Runner::draw() {
    director().draw(renderer());
    return renderer().readPixels();
}

void Runner::shot(const std::filesystem::path& file) {
    if (!draw().savePng(file))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace vortanel
