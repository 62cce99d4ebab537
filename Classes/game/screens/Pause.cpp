/*
 * Runs the pause overlay and shares screenshots from it or from the camera button. Each way in has
 * its own busy flag, which turns further taps away until the screenshot's callback clears it. Both
 * put a text into `shareText` and lay a clear shield over the scene while the picture is being
 * taken.
 */
#include "Classes/common/Layers.h"
#include "Classes/common/Share.h"
#include "Classes/game/GameScene.h"

namespace vortanel {
namespace {

constexpr LocalizedText taggedTitle{titleShareText.zh, titleShareText.en, "【クリッカーRPG】#ヴォルタネル"};

constexpr LocalizedText shareTexts[] = {
    {"这根本不是什么魔王军，而是丧尸吧。\n#沃塔内尔",
     "It’s definitely zombies! Not a demon army.\n#vortanel #VRTL",
     "魔王軍じゃなくてこれ絶対ゾンビだろ。\n#ヴォルタネル"},
    {"在那里的是丧尸。\n#沃塔内尔", "What was there, was a zombie.\n#vortanel #VRTL",
     "そこにいたのはゾンビでした。\n#ヴォルタネル"},
    taggedTitle,
    {"被总统骗了。这是丧尸。\n#沃塔内尔",
     "I was deceived by the President. This is a zombie.\n#vortanel #VRTL",
     "大統領に騙された。これゾンビだ。\n#ヴォルタネル"},
    titleShareText,
};
// `titleShareText` has to stay last, because the camera button swaps the text at this index for
// another.
constexpr auto lastShareText = std::size(shareTexts) - 1;

} // namespace

void GameScene::onPauseMenu() {
    playSound(sounds::cancel);
    pauseShareBusy = false;
    // The handlers below keep `overlay` and not the member, which the next alert would overwrite.
    const auto overlay = alertLayer =
        ModalWindow::open(*this, {.picture = "enshutsu_line.png", .dimOpacity = 100, .popSeconds = 0});
    Sprite& band = overlay->frame();
    band.setPosition(units(0, 3.5f));
    band.add(Label::create("PAUSE", {fonts::banner}), overlay->centered(1.5f * u));
    band.add(Label::create("Please select from the menu below.", {fonts::bannerItalic}),
             overlay->centered(-1.1f * u))
        ->setScale(0.5f);

    // Does nothing while a picture is being taken, or the overlay would be gone when the callback
    // puts it back.
    const auto resume = [=, this] {
        if (pauseShareBusy)
            return;
        playSound(sounds::cancel);
        overlay->remove();
    };
    // On a lower screen the play button moves to the middle and the share button is still made,
    // but 9.5 screen widths to the side, out of sight.
    const bool offersShare = winHeight >= shortScreenHeight;
    band.add(Menu::create("pause_playBtn.png", resume),
             overlay->centered(-5 * u, offersShare ? 2.4f * u : 0));
    band.add(Menu::create("pause_twBtn.png", [=, this] { shareFromPause(overlay); }),
             overlay->centered(-5 * u, offersShare ? -2.4f * u : 9.5f * winWidth));
    stopGameWhileOpen(*overlay);
    slideMenu();
}

// The overlay steps aside for the picture and leaves a clear shield in its place, so that nothing under the
// pause takes a touch meanwhile.
void GameScene::shareFromPause(const Ref<ModalWindow>& overlay) {
    if (std::exchange(pauseShareBusy, true))
        return;
    overlay->setPosition(offScreen({winWidth, winHeight}, farParking));
    const auto shield = add(createTapShield(), size().center(), layer::window);
    playSound("se_camera.mp3");
    shareText = Localize::localize(shareTexts[roll() % std::size(shareTexts)]);
    // The result is ignored: the overlay comes back whether or not the picture succeeded.
    shareScreenshot(shareText, [=, this](bool) {
        shield->remove();
        overlay->setPosition(size().center());
        pauseShareBusy = false;
    });
}

// The notice opens in the frame that the picture is taken from, and so stays out of it. Until the picture is
// handed over, a clear shield keeps the camera and the HUD from another tap.
void GameScene::onCameraBtnPressed() {
    if (std::exchange(cameraShareBusy, true))
        return;
    playSound("se_camera.mp3");
    const auto pick = roll() % std::size(shareTexts);
    // Picks run from 0 to 4. Pick 4 gives `taggedTitle`, which differs from the last text only in
    // Japanese, and stores 1; pick 2 gives the same text but stores 0.
    shareText = Localize::localize(pick == lastShareText ? taggedTitle : shareTexts[pick]);
    store().set(keys::tweetNo, pick == lastShareText ? 1 : 0);
    onTweet();
}

void GameScene::onTweet() {
    const auto shield = add(createTapShield(), size().center(), layer::window);
    // Shared by the two callbacks below: one fills it with the notice, the other takes that notice
    // away if the picture fails.
    const auto notice = std::make_shared<Ref<ModalWindow>>();
    const auto announce = [this](const LocalizedText& text) {
        alertText = Localize::localize(text);
        onAlertAutoRemove();
        return alertLayer;
    };
    shareScreenshot(
        shareText,
        [=, this](bool captured) {
            shield->remove();
            cameraShareBusy = false;
            // After a success the notice is left to its own four seconds.
            if (captured)
                return;
            // Still empty if the failure came before the notice was opened.
            if (*notice)
                (*notice)->remove();
            announce({"ERROR.\nSorry, try again.", "ERROR.\nSorry, try again.",
                      "画像の取得に失敗しました。時間をおいてもう一度試してください。"});
        },
        [=] {
            *notice = announce({"CONNECTING...", "CONNECTING...", "画像を取得しています。"});
        });
}

} // namespace vortanel
