/*
 * Steps the game frame by frame, times each step together with its drawing, and files the time as
 * a switch between scenes or as an ordinary frame. The moves, from a drag to browsing the menu,
 * let their time pass through play(), which hands each frame to sort(). That compares the scene on
 * show with the one before, keeps the worst times and the switches seen, and remembers the scene
 * for the next frame.
 */
#include "tools/bench/Tour.h"

#include "Classes/game/GameScene.h"
#include "tools/bench/RawQuads.h"
#include "tools/bench/Samples.h"

namespace vortanel::bench {
namespace {

/// A quarter of a frame, which is what a frame of the main scene may take.
constexpr double slowFrameMs = 4;

} // namespace

void require(bool reached, std::string_view what) {
    if (!reached)
        throw std::runtime_error(fmt::format("the tour did not reach {}", what));
}

GameScene& Tour::scene() const {
    GameScene* scene = game_.scene<GameScene>();
    require(scene != nullptr, "the main scene");
    return *scene;
}

double Tour::worstSwitch(std::initializer_list<std::string_view> kinds) const {
    // The kinds are only checked for presence: the figure is the worst of all switches, listed or
    // not.
    for (const std::string_view kind : kinds)
        require(switches_.contains(std::string(kind)), fmt::format("the switch {}", kind));
    return worstSwitch_;
}

void Tour::play(double seconds, const std::function<void()>& meanwhile) {
    for (const double end = game_.time() + seconds; game_.time() < end;) {
        meanwhile();
        // `meanwhile` and finishDrawing() stay outside the timing.
        const double cpu = cpuMillisecondsOf([&] {
            game_.wait(engine::Director::frameSeconds);
            director().draw(game_.renderer());
        });
        sort(cpu);
        for (const TimedEvent& event : game_.takeEvents())
            if (event.kind == engine::EventKind::Sound || event.kind == engine::EventKind::Host)
                heard_.insert(event.name);
        finishDrawing();
    }
}

void Tour::playUntil(const std::function<bool()>& condition, std::string_view what,
                     const std::function<void()>& meanwhile) {
    // The condition is tested before each frame, so one that already holds plays none.
    for (const double end = game_.time() + 30; !condition(); play(engine::Director::frameSeconds, meanwhile))
        require(game_.time() < end, what);
}

std::function<void()> Tour::striking() {
    // Strikes at frames 0, 4, 8 and so on. The count lives in the returned function, which
    // playUntil() passes on by reference, so it runs on across the single-frame plays.
    return [this, frame = 0]() mutable {
        if (frame++ % 4 == 0)
            game_.strike();
    };
}

void Tour::drag(Vec2 from, Vec2 to) {
    constexpr int frames = 15;
    game_.down(from);
    // The first 15 steps cover the way and the other 15 rest at its end: step 3 is at 3/15, a
    // fifth of it, and step 20 is held at 1.
    for (int done = 1; done <= 2 * frames; ++done)
        play(engine::Director::frameSeconds,
             [&] { game_.move(from + (to - from) * std::min(static_cast<float>(done) / frames, 1.f)); });
    game_.up(to);
}

void Tour::hold(const Node& button, double seconds) {
    require(Player::reaches(button), "a button");
    const Vec2 center = Player::centerOf(button);
    game_.down(center);
    play(seconds);
    game_.up(center);
}

void Tour::openTab(Tab tab) {
    for (int touches = 0; !game_.openTab(tab); ++touches) {
        require(touches < 4, "a tab of the menu");
        play(0.5);
    }
}

void Tour::browseMenu() {
    for (const Tab tab : {Tab::Hero, Tab::Party, Tab::Boost, Tab::Shop}) {
        openTab(tab);
        play(0.5);
        const Vec2 grip = units(7, 8), far = units(7, 28);
        drag(grip, far);
        play(0.5);
        drag(far, grip);
        play(0.5);
    }
    scene().onMenuClose();
    play(1);
}

void Tour::look(const std::function<void()>& open) {
    open();
    play(1.5);
    for (int tries = 0; game_.hasWindow(); ++tries) {
        require(tries < 5, "a way out of a window");
        game_.declineWindow();
        play(1);
    }
}

void Tour::sort(double cpu) {
    const Ref<engine::Scene>& shown = director().scene();
    const std::string name = game_.sceneName();
    // The scene last drawn is watched rather than kept: a new one cannot take its place unnoticed, and the
    // old one is still let go of within the switch.
    const bool isNew = shown_.owner_before(shown) || shown.owner_before(shown_);
    if (cpu > slowFrameMs)
        engine::log("a frame of {} at {:.2f} s takes {:.2f} ms{}", name, game_.time(), cpu,
                    isNew ? ", its first" : "");
    // An empty name means that nothing was drawn yet, so the first scene is no switch. A nameless
    // scene is stored as "?" below to keep that meaning.
    if (isNew && !shownName_.empty()) {
        switches_.insert(shownName_ + '>' + name);
        worstSwitch_ = std::max(worstSwitch_, cpu);
    } else if (!isNew && counts_)
        worstFrame_ = std::max(worstFrame_, cpu);
    shown_ = shown;
    shownName_ = name.empty() ? "?" : name;
}

} // namespace vortanel::bench
