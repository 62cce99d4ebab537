/*
 * Drives a launched game until its director ends. Each round of run() waits for the next step,
 * handles the window's events, polls the desktop host, and then steps and draws unless the game is
 * in the background. Positions are turned from window units into points of the game's screen
 * before they are used. While a video shows, touches no longer reach the director and can only
 * close the clip.
 */
#include "host/desktop/GameLoop.h"

#include "Classes/common/Engine.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/Letterbox.h"
#include "host/desktop/VideoClip.h"

#include <SDL.h>

#include <thread>

namespace vortanel::desktop {
namespace {

constexpr int mouseFinger = -1;
constexpr int backgroundNapMs = 250;

Vec2 at(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

TouchPhase phaseOf(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN)
        return TouchPhase::Began;
    return event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                         : TouchPhase::Moved;
}

} // namespace

// `previousHost_` is declared last, so `desktop_` is already built when setHost() is given its
// address.
GameLoop::GameLoop(engine::Application& application, GameWindow& window, Host* outerHost)
    : application_(application), window_(window), previousHost_(setHost(outerHost ? outerHost : &desktop_)) {
    if (!outerHost)
        nativeMioCallbackCanShow(desktop_.canShowVideo());
}

GameLoop::~GameLoop() {
    // This runs before the members are destroyed, so the game is not left pointing at a dead
    // `desktop_`.
    setHost(previousHost_);
}

void GameLoop::run() {
    director().setWaitsForCaptures(false); // A share must not hold the frames that the player watches.
    FramePacer pacer(FramePacer::Clock::now());
    while (!director().hasEnded()) {
        if (application_.isInBackground()) {
            // With a null event SDL leaves what woke it in the queue, for the loop below to
            // handle.
            SDL_WaitEventTimeout(nullptr, backgroundNapMs);
            // Starting the pacer afresh keeps the time spent in the background from falling due as
            // steps.
            pacer = FramePacer(FramePacer::Clock::now());
        } else {
            std::this_thread::sleep_until(pacer.nextStep());
        }
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        desktop_.poll();
        // Asked again because an event just handled may have minimized the window.
        if (!application_.isInBackground())
            playFrames(pacer.takeSteps(FramePacer::Clock::now()));
        store().endFrame(); // The director does this too, but not while it is held.
    }
    application_.setInBackground(true);
}

// However many steps are due, one picture is drawn. Woken 40 ms late, the pacer gives 40 / 16.67 =
// 2, plus 1, so three steps come before it.
void GameLoop::playFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        director().step();
        overlay_->step();
        if (director().wantsCapture())
            break; // Catching up would change what the player asked to share.
    }
    overlay_->drawOverGame(window_.beginFrame());
    window_.present();
}

void GameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return director().end();
    case SDL_WINDOWEVENT:
        return handleWindowEvent(event.window.event);
    case SDL_KEYUP:
        // Acting on the release gives one press of back however long the key is held, since SDL
        // repeats only the key-down event.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            pressBack();
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(phaseOf(event), at(event.button.x, event.button.y), mouseFinger);
        return;
    case SDL_MOUSEMOTION:
        return touch(TouchPhase::Moved, at(event.motion.x, event.motion.y), mouseFinger);
    case SDL_MOUSEWHEEL:
        return director().scroll(toPoint(at(event.wheel.mouseX, event.wheel.mouseY)), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Only a touch screen reports places on the window; a trackpad's fingers are places on the
        // pad. SDL gives them as fractions, so 0.5 across a window 800 wide becomes 400.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            touch(phaseOf(event),
                  {event.tfinger.x * window_.size().width, event.tfinger.y * window_.size().height},
                  static_cast<int>(event.tfinger.fingerId));
        return;
    }
}

void GameLoop::handleWindowEvent(int kind) {
    // Other window events, such as losing the focus, leave the game running.
    if (kind == SDL_WINDOWEVENT_MINIMIZED)
        setInBackground(true);
    else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED)
        setInBackground(false);
}

void GameLoop::setInBackground(bool inBackground) {
    // A clip does not survive being minimized: the game gets its failure before the application is
    // put in the background.
    if (inBackground)
        desktop_.breakOffVideo();
    audio().setSuspended(inBackground);
    application_.setInBackground(inBackground);
}

void GameLoop::pressBack() {
    if (desktop_.isShowingVideo())
        desktop_.breakOffVideo();
    else
        director().releaseKey(engine::KeyCode::Back);
}

void GameLoop::touch(TouchPhase phase, Vec2 position, int finger) {
    const Vec2 point = toPoint(position);
    // A touch may not begin on the black bars, but moves and ends pass even there, so a drag that
    // leaves the screen can still finish.
    if (phase == TouchPhase::Began && !engine::Rect::of(director().winSize()).contains(point))
        return;
    if (!desktop_.isShowingVideo())
        director().touch(phase, point, finger);
    else if (phase == TouchPhase::Ended && videoCloseArea(director().winSize()).contains(point))
        desktop_.breakOffVideo();
}

Vec2 GameLoop::toPoint(Vec2 position) const {
    return toScreenPoint(position, director().winSize(), window_.size());
}

} // namespace vortanel::desktop
