/*
 * Runs the ending of a story: the picture darkens, the credits roll, and the end card fades in
 * with buttons to restart and share. A shield over the screen takes touches and speeds time up
 * while held, until onEndCard moves it as the buttons appear. Restarting asks first and then
 * stores the prestige and the next story before going to the game. isSharing and isLeaving keep
 * the buttons from acting at the wrong moment.
 */
#include "Classes/app/Fonts.h"
#include "Classes/app/Keys.h"
#include "Classes/common/Effect.h"
#include "Classes/common/Layers.h"
#include "Classes/common/NumberText.h"
#include "Classes/common/PrestigeWindow.h"
#include "Classes/common/Share.h"
#include "Classes/story/EpisodeScene.h"

namespace vortanel {
namespace {

// A time scale: while the shield is held, 26 seconds of credits pass in 5.2.
constexpr float fastForward = 5;
/// Seconds into the end card at which its buttons appear.
constexpr float buttonsDelay = 6.5f;

/// Adds a piece of the end card, `offset` layout units from the card's middle, and fades it in after `delay`.
void addToCard(Node& scene, const Ref<Node>& piece, Vec2 offset, float delay, int opacity = 255) {
    // The card's middle is three units above the scene's. Each piece takes two seconds to fade in,
    // so the buttons, due at 6.5, are fully visible at 8.5.
    scene.add(piece, scene.size().center() + units(offset.x, offset.y + 3), layer::endCard);
    piece->setOpacity(0);
    piece->run({act::wait(delay), act::fadeTo(2, opacity)});
}

Ref<Label> createCardText(std::string_view text, float size, float lineHeight = 0) {
    auto label = Label::create(text, {.font = fonts::bannerItalic, .lineHeight = lineHeight});
    // The size is applied as a scale against 36, which shrinks the line height too: size 19 with a
    // line height of 52 gives lines about 27 apart.
    label->setScale(size / 36);
    return label;
}

} // namespace

void EpisodeScene::startEnding() {
    // Route A's shield lies level with the ending's layer; the others' above it.
    endTapShieldBtn =
        add(Button::create(tapSheet), center(), storyNo == StoryA ? layer::ending : layer::endShield);
    endTapShieldBtn->setTouchHandler([this](TouchPhase phase) { onEndingTouch(phase); });
    showPicture(*endLayer, "cm_black.png", {.at = center(), .scale = 2, .opacity = 0}, {act::fadeTo(4, 153)});
    timeline().at(3.8f, [this] { onCreditRoll(); }).at(28, [this] { onEndCard(); });
}

void EpisodeScene::onEndingTouch(TouchPhase phase) {
    // Ignored, so that a finger sliding over the shield keeps its speed.
    if (phase == TouchPhase::Moved)
        return;
    // A touch that is cancelled ends the fast-forward as a release does.
    director().setTimeScale(phase == TouchPhase::Began ? fastForward : 1);
    if (storyNo == StoryA)
        isSharing = false;
}

void EpisodeScene::onCreditRoll() {
    const auto credits = Sprite::create("episode_finalA_text.png");
    // The roll starts with its top edge at the foot of the screen and ends with its bottom edge at
    // the middle, where it stays for three seconds before fading.
    const Vec2 halfHeight{0, credits->height() / 2};
    endLayer->add(credits, Vec2{winWidth / 2, 0} - halfHeight)
        ->run({act::moveTo(22, center() + halfHeight), act::wait(3), act::fadeTo(1, 0), act::removeSelf()});
}

void EpisodeScene::onEndCard() {
    // The script must have an end card, and must outlive the delayed call below, which keeps a
    // reference to it.
    const EndCard& card = *script_->endCard;
    addToCard(*this, createCardText(card.title, 22), {0, 3.4f}, 2);
    addToCard(*this, Sprite::create("episode_final_end.png"), {}, 3);
    addToCard(*this, createCardText(card.message, 19, 52), {0, -5}, 5, 200);
    addEndCardButtons();
    after(buttonsDelay, [this, &card] {
        // Until now the shield took the touches. A lingering one moves so that its lower edge is
        // half its own height above the foot of the screen; the other kind is parked.
        endTapShieldBtn->setPosition(card.shieldLingers ? Vec2{winWidth / 2, endTapShieldBtn->height()}
                                                        : parked());
    });
}

void EpisodeScene::addEndCardButtons() {
    const auto restart = Menu::create("pause_resumeBtn.png", [this] {
        // The card lies above the exit's shield, and the prestige must not be paid twice.
        if (isSharing || isLeaving)
            return;
        // A finger still held on the shield may have left time running at five times its speed.
        director().setTimeScale(1);
        playSound(sounds::cancel);
        onAlertRestart();
    });
    // A low screen gets no share button, and the restart button moves to the middle instead of 2.4
    // units to the right.
    const bool roomToShare = winHeight >= shortScreenHeight;
    addToCard(*this, restart, {roomToShare ? 2.4f : 0, -10.5f}, buttonsDelay);
    if (roomToShare)
        addToCard(*this, Menu::create("pause_twBtn.png", [this] { shareEnding(); }), {-2.4f, -10.5f},
                  buttonsDelay);
}

void EpisodeScene::shareEnding() {
    // isLeaving is tested first, so a tap while leaving does not set isSharing.
    if (isLeaving || std::exchange(isSharing, true))
        return;
    playSound("se_camera.mp3");
    shareScreenshot(Localize::localize(script_->endCard->shareText), [this](bool) { isSharing = false; });
}

void EpisodeScene::onValueShort() {
    shortenInPlace(shortValue, shortValueText);
}

std::string EpisodeScene::shortText(double value) {
    // The value and its text pass through two members that each call overwrites; the caller gets a
    // copy of the text.
    shortValue = value;
    onValueShort();
    return shortValueText;
}

void EpisodeScene::onAlertRestart() {
    playSound("se_notification.mp3");
    // Read once and copied into the OK handler, so what the window shows is exactly what is saved.
    const PrestigeReward reward{store().get(keys::getPrestigeLevelDia),
                                store().get(keys::getPrestigePartyDia), store().get(keys::getPrestigeOrb)};

    const auto window =
        ModalWindow::open(*this, {.picture = "alertWindow_prestageLast.png", .dimOpacity = 100});
    Sprite& frame = window->frame();
    frame.add(Label::create(Localize::localize(script_->endCard->restartHeader),
                            {fonts::path(), 1.1f * u, colors::lilac}),
              window->centered(frame.height() - 4 * u));
    describePrestige(*window,
                     Localize::localize("◇◇◇ 轮回奖金 ◇◇◇", "◇◇◇ Prestiga Bonus ◇◇◇", "◇◇◇ 転生ボーナス ◇◇◇"),
                     reward, 170, [this](double value) { return shortText(value); });

    window->addButton(buttons::no, window->centered(3 * u, -110), sounds::cancel);
    window->addButton(buttons::ok, window->centered(3 * u, 110), sounds::confirm, [this, reward] {
        // The next story is stored, but none after StoryC: from there the minimum gives StoryC
        // again. All saving comes before onGameView, which leaves for the game.
        savePrestige(reward, std::min<int>(storyNo + 1, StoryC));
        // Unlike a prestige in battle, this one resets the SWAT soldier.
        store().set(keys::swatPartyLevel, 0);
        onGameView();
    });
}

} // namespace vortanel
