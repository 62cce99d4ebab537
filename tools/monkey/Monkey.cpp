/*
 * Plays the game with random moves and checks after each one that it is still sound. The
 * constructor picks a language, a screen height and a saved game, then launches. From there play
 * repeats a move, an answer to any video request, a check and a pause until enough time has
 * passed. Choices are drawn from one seeded source, so adding or reordering a draw changes
 * everything that follows for the same seed.
 */
#include "tools/monkey/Monkey.h"

#include "Classes/game/GameScene.h"
#include "tools/monkey/Start.h"
#include "tools/player/Checks.h"

namespace vortanel::monkey {
namespace {

using engine::Language;

/// Each of these draws the screen and writes a picture, which takes as long as minutes of play.
bool takesPicture(std::string_view button) {
    return button == "cm_cameraBtn.png" || button == "pause_twBtn.png" || button == "line_tw.png";
}

} // namespace

Monkey::Monkey(std::uint32_t seed) : chance_(seed), options_{folder_.path()} {
    options_.language = chance_.oneOf(std::array{Language::English, Language::Chinese, Language::Japanese});
    // The full height stands twice so that it comes up about half of the time.
    options_.height =
        chance_.oneOf(std::array{screen::fullHeight, screen::fullHeight, 960, screen::leastHeight});
    {
        // The inner scope closes the store before the game starts on the same folder.
        engine::Store save(folder_.path());
        start_ = writeStart(seed, chance_, save);
    }
    launch();
}

void Monkey::launch() {
    options_.seed = chance_.any();
    // Replaces the game that was running, if any, so pointers into the old one must not be kept.
    // The seed is drawn afresh for each launch.
    game_.emplace(options_).launch();
    nativeMioCallbackCanShow(!chance_.oneIn(4));
    game_->wait(7); // The splash.
}

void Monkey::play(double seconds) {
    // The time is checked between moves only, so the last move may run past the limit.
    while (secondsPlayed() < seconds) {
        makeMove();
        answerVideos();
        checkSoundness(*game_);
        hesitate();
    }
    findWayOn();
}

void Monkey::makeMove() {
    static constexpr struct {
        int weight;
        const char* name;
        void (Monkey::*make)();
    } moves[] = {
        {397, "press", &Monkey::pressControl},
        {50, "press twice", &Monkey::pressTwice},
        {50, "two fingers", &Monkey::pressWithTwoFingers},
        {40, "hold", &Monkey::hold},
        {80, "drag", &Monkey::drag},
        {50, "tap anywhere", &Monkey::tapAnywhere},
        {70, "fight", &Monkey::fight},
        {40, "skill", &Monkey::useSkill},
        {20, "shop", &Monkey::shop},
        {3, "prestige", &Monkey::prestige},
        {70, "read", &Monkey::read},
        {70, "idle", &Monkey::idle},
        {10, "video", &Monkey::reportVideo},
        {10, "leave", &Monkey::leaveAndReturn},
        {3, "restart", &Monkey::restart},
        {1, "look", &Monkey::look},
        {36, "way on", &Monkey::findWayOn},
    };
    // The weights add up to 1000, and must, or some tickets would find no move. Each weight is
    // subtracted in turn until the ticket drops below 0: 450 becomes 53, then 3, then -47, which
    // picks `two fingers`.
    int ticket = chance_.below(1000);
    const auto move =
        std::ranges::find_if(moves, [&](const auto& each) { return (ticket -= each.weight) < 0; });
    engine::log("{:.2f} s, {}: {}", secondsPlayed(), game_->sceneName(), move->name);
    (this->*move->make)();
}

Vec2 Monkey::anyPoint() {
    const Size screen = director().winSize();
    return {chance_.between(0, screen.width), chance_.between(0, screen.height)};
}

Vec2 Monkey::anyControl() {
    auto controls = game_->nodes();
    std::erase_if(controls, [](const NodeInfo& node) { return !node.touchable; });
    // Moves a random control to the back, tries it and drops it if it cannot be reached, so none
    // is tried twice. A button that takes a picture is accepted once in 40 tries. If nothing is
    // left, any point on the screen will do.
    for (; !controls.empty(); controls.pop_back()) {
        std::swap(controls[chance_.below(controls.size())], controls.back());
        const NodeInfo& control = controls.back();
        if (Player::reaches(*control.node) && (!takesPicture(control.name) || chance_.oneIn(40))) {
            engine::log("  {}", control.name);
            return control.center;
        }
    }
    return anyPoint();
}

void Monkey::hesitate() {
    game_->wait(chance_.oneIn(3) ? chance_.between(0, 0.1f) : chance_.between(0, 1));
}

// One answer is given however many requests there were: 1 in about three cases of four, otherwise
// 2.
void Monkey::answerVideos() {
    if (game_->count(engine::EventKind::Host, "showUnityAds") > 0)
        nativeMioCallbackComplete(chance_.oneIn(4) ? 2 : 1);
    game_->takeEvents();
}

void Monkey::pressControl() {
    game_->tap(anyControl());
}

void Monkey::pressTwice() {
    const Vec2 point = anyControl();
    game_->tap(point);
    game_->wait(chance_.between(0, 0.2f));
    game_->tap(point);
}

void Monkey::pressWithTwoFingers() {
    const Vec2 first = anyControl(), second = anyControl();
    // The first finger goes straight to the director under its own number while the second uses
    // the player's touch. The two overlap: the first is lifted while the second is still down.
    director().touch(TouchPhase::Began, first, 1);
    game_->down(second);
    hesitate();
    director().touch(TouchPhase::Ended, first, 1);
    game_->wait(chance_.between(0, 0.1f));
    game_->up(second);
}

void Monkey::hold() {
    const Vec2 point = anyControl();
    game_->down(point);
    game_->wait(chance_.between(0.2f, 5));
    // The finger is still down here, so the game is sometimes left in the middle of a touch.
    if (chance_.oneIn(8))
        leaveAndReturn();
    game_->up(chance_.oneIn(4) ? anyPoint() : point);
}

void Monkey::drag() {
    const Vec2 from = chance_.oneIn(2) ? anyControl() : anyPoint();
    game_->drag(from, anyPoint());
}

void Monkey::tapAnywhere() {
    game_->tap(anyPoint());
}

void Monkey::fight() {
    for (int taps = chance_.below(30); taps > 0; --taps) {
        game_->strike();
        game_->wait(chance_.between(0.03f, 0.2f));
    }
}

void Monkey::useSkill() {
    // Does nothing outside battle, where there are no skill buttons.
    if (const GameScene* battle = game_->scene<GameScene>())
        game_->press(chance_.oneIn(2) ? *battle->skillBtnA : *battle->skillBtnB);
}

void Monkey::shop() {
    using Tab = Player::Tab;
    // One tab is chosen for the whole visit but opened again before each touch, as a touch may
    // have led elsewhere.
    const auto tab = chance_.oneOf(std::array{Tab::Hero, Tab::Party, Tab::Boost, Tab::Shop});
    for (int touches = chance_.below(20); touches > 0; --touches) {
        if (game_->openTab(tab)) {
            const Vec2 button{rowButtonPosition.x - chance_.between(0, 8 * u),
                              chance_.between(6 * u, 27 * u)};
            chance_.oneIn(4) ? game_->drag(button, anyPoint()) : game_->tap(button);
        }
        hesitate();
    }
}

// It lies too deep in the menu to be found often by chance.
void Monkey::prestige() {
    for (int touches = 0; touches < 12; ++touches) {
        // The confirmation is looked for first, since it ends the attempt. Any other window is met
        // with a random press, and only without one is the tab opened and the button pressed.
        if (game_->pressAny({"cm_alertBtn_yes.png"}))
            return;
        if (game_->hasWindow())
            pressControl();
        else if (game_->openTab(Player::Tab::Hero))
            game_->pressInPanel(*game_->scene<GameScene>()->prestigeBtn);
        hesitate();
    }
}

void Monkey::read() {
    // Stops as soon as a battle begins, where there is nothing to read on.
    for (int lines = chance_.below(30); lines > 0 && !game_->scene<GameScene>(); --lines) {
        game_->readOn();
        hesitate();
    }
}

void Monkey::idle() {
    game_->wait(chance_.between(0, 12));
}

// Asked for or not, and not always with a value that means anything.
void Monkey::reportVideo() {
    (chance_.oneIn(2) ? nativeMioCallbackCanShow : nativeMioCallbackComplete)(chance_.below(4));
}

void Monkey::leaveAndReturn() {
    // Includes no absence at all, very long ones and a clock that has gone backwards.
    const double away = chance_.oneOf(std::array{0., 5., 200., 2000., 1e6, -5000.});
    game_->foreground(away);
    // Takes the absence off the tally of time played; a negative one is added back.
    earlierSeconds_ -= away;
}

void Monkey::restart() {
    // Must come before the launch, which replaces the game that the time is read from. The folder,
    // language and height stay as they were.
    earlierSeconds_ = secondsPlayed();
    // The new game starts at the present time or up to 3999 seconds later.
    options_.startTime = engine::wallClock() + chance_.below(4000);
    if (chance_.oneIn(2))
        game_->back();
    launch();
}

void Monkey::look() {
    game_->draw();
}

void Monkey::findWayOn() {
    checkWayOn(*game_);
}

} // namespace vortanel::monkey
