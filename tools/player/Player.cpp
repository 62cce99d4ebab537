/*
 * Translates intentions into single touches, testing most of them against what lies in front at
 * that point. Nothing here waits for the game to respond: openTab, pressInPanel and readOn make at
 * most one gesture per call, so a caller lets time pass and calls again.
 */
#include "tools/player/Player.h"

#include "Classes/common/ModalWindow.h"
#include "Classes/game/GameScene.h"
#include "Classes/story/EpisodeScene.h"

#include <algorithm>

namespace vortanel {

bool Player::reaches(const Node& control) {
    const Vec2 center = centerOf(control);
    if (!engine::Rect::of(director().winSize()).contains(center))
        return false;
    // The front control must be this very node; a control that covers its centre makes it
    // unreachable.
    engine::Control* front = director().scene()->controlAt(center, {});
    return front && &front->node() == &control;
}

bool Player::press(const Node& control) {
    if (!reaches(control))
        return false;
    tap(centerOf(control));
    return true;
}

// The order of the pictures outranks depth: a later picture is tried only when no button with an
// earlier one could be pressed. It stops at the first tap, as the list was taken before it.
bool Player::pressAny(std::initializer_list<std::string_view> pictures) {
    auto listed = nodes();
    std::ranges::reverse(listed);
    for (const std::string_view picture : pictures)
        for (const NodeInfo& node : listed)
            if (node.touchable && node.name == picture && press(*node.node))
                return true;
    return false;
}

void Player::strike() {
    tap(Vec2{22 * u, director().winSize().height - 8 * u});
}

bool Player::openTab(Tab tab) {
    const GameScene* battle = scene<GameScene>();
    if (!battle)
        return false;
    if (battle->MEState == GameScene::MenuState::Closed)
        press(*battle->menuBtn);
    else if (battle->SState != tab)
        tap(centerOf(*battle->tabs[static_cast<int>(tab) - 1].image));
    else
        return true;
    return false;
}

void Player::pressInPanel(const Node& button) {
    constexpr Vec2 grip = units(7, 15);
    // Moves the button towards the height of the grip. With the grip at 15 and the button at -5,
    // the difference of 20 is cut to 15 and the finger goes from 15 to 30. The button still has to
    // be pressed by a later call.
    if (!press(button))
        drag(grip, grip + Vec2{0, std::clamp(grip.y - centerOf(button).y, -grip.y, grip.y)});
}

bool Player::hasWindow() const {
    return std::ranges::any_of(scene<Node>()->children(), [](const Ref<Node>& child) {
        return dynamic_cast<ModalWindow*>(child.get()) != nullptr;
    });
}

bool Player::declineWindow() {
    return pressAny({buttons::no.normal, buttons::ok.normal, "setting_closeBtn.png", "pause_playBtn.png",
                     "prestage_alertBtnLong.png"});
}

void Player::readOn() {
    const EpisodeScene* story = scene<EpisodeScene>();
    if (!story ||
        pressAny({buttons::ok.normal, "pause_resumeBtn.png", "lime_nextBtn.png", "epsode_fukidashi_btn.png"}))
        return;
    // The closing picture is left alone at any other kind of step.
    if (story->currentStep() && story->currentStep()->kind == StoryStepKind::LimeLast)
        pressAny({"line_close.png"});
}

} // namespace vortanel
