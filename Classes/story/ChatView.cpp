/*
 * Builds the chat screen that postRow fills: a header with the share and close buttons, a footer
 * for the next button, and the scrolling list between them. onLimeView has to run first, since the
 * other methods use its layer and footer. While a screenshot is shared, isSharing and the tap
 * shield keep further input out.
 */
#include "Classes/app/Fonts.h"
#include "Classes/app/Keys.h"
#include "Classes/common/Effect.h"
#include "Classes/common/Layers.h"
#include "Classes/common/Share.h"
#include "Classes/story/EpisodeScene.h"

namespace vortanel {
namespace {

constexpr Color wallpaper{177, 187, 212};
constexpr float headerHeight = 4.5f * u, footerHeight = 3.9f * u;
// Above the list, so that rows scrolled past its edges pass behind the bars.
constexpr int barZ = 100;

} // namespace

void EpisodeScene::onLimeView() {
    isSharing = false;
    // Starts one screen height below and slides up into place.
    limeLayer = add(ColorLayer::create(wallpaper, size()), {0, -winHeight}, 100);
    limeLayer->run({act::moveTo(0.6f, {}, ease::expoOut())});
    const auto grain = createScreenTexture();
    limeLayer->add(grain, {winWidth / 2, winHeight - grain->height() / 2}, layer::chatGrain);
    limeLayer->add(createTapShield()); // Behind the list, so that all of the list can be dragged.

    addChatHeader();
    limeFooter = limeLayer->add(ColorLayer::create(engine::white, {winWidth, footerHeight}), {}, barZ);
    // The inactive picture stays in the footer; onLimeNextBtnAdd lays the real button over it, and
    // it shows again when that goes.
    limeFooter->add(Sprite::create("lime_nextBtnOff.png"), limeFooter->size().center());
    const Size view{winWidth, winHeight - headerHeight - footerHeight};
    // The script gives the full content height in advance, because rows are placed from the
    // container's top.
    limeScrollView =
        limeLayer->add(engine::ScrollView::create(view, script_->chat.limeContentHeight), {0, footerHeight});
    limeRowOffset = 0;
}

void EpisodeScene::addChatHeader() {
    const auto limeHeader = limeLayer->add(ColorLayer::create(colors::lilac, {winWidth, headerHeight}),
                                           {0, winHeight - headerHeight}, barZ);
    limeHeader->add(
        Label::create(Localize::localize(script_->chat.limePartnerName), {fonts::path(), 1.7f * u}),
        {winWidth / 2, 1.8f * u});
    // On a low screen the share button is put at the parked x instead of the right edge.
    limeHeader->add(Menu::create("line_tw.png", "line_twOn.png", [this] { shareChat(); }),
                    {winHeight < shortScreenHeight ? parked().x : winWidth - 2 * u, headerHeight / 2});
    limeHeader->add(Button::create("line_close.png"), {1.9f * u, headerHeight / 2})->setTapHandler([this] {
        closeChat();
    });
}

void EpisodeScene::onLimeNextBtnAdd() {
    limeNextBtn = limeFooter->add(Button::create("lime_nextBtn.png", "lime_nextBtnOn.png"),
                                  limeFooter->size().center());
}

void EpisodeScene::onEpisodeBtnDelete() {
    // Does nothing if no button was ever added. The button jumps aside before it is removed.
    if (limeNextBtn)
        limeNextBtn->run({act::moveBy(0.001f, {designSize.width, 0}), act::removeSelf()});
}

void EpisodeScene::shareChat() {
    // Sets the flag and tests its old value in one step, so a second tap during sharing is
    // ignored.
    if (std::exchange(isSharing, true))
        return;
    tapShieldMenu->setPosition(center());
    playSound("se_camera.mp3");
    store().set(keys::tweetNo, 0);
    // The callback ignores its argument, so the shield is parked and the flag cleared whichever
    // value it brings.
    shareScreenshot(Localize::localize(titleShareText), [this](bool) {
        tapShieldMenu->setPosition(parked());
        isSharing = false;
    });
}

} // namespace vortanel
