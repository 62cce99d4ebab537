/*
 * Chooses how the episode begins and passes control from one part to the next: a prologue leads to
 * the alert, the alert to the chat, and the closed chat to the balloon scene. An episode with
 * neither prologue nor chat opens an iris on its scene directly. The black cover from init stays
 * up until then, so the stage is dressed unseen.
 */
#include "Classes/app/Keys.h"
#include "Classes/common/Iris.h"
#include "Classes/common/Layers.h"
#include "Classes/story/EpisodeScene.h"

namespace vortanel {

void EpisodeScene::onEpisodeStart() {
    if (!script_)
        return onGameView();

    placeCrowd(script_->crowdOffset);
    if (script_->dress)
        script_->dress(*this);

    if (!script_->prologue.empty()) {
        engine::log("さいしょ 1");
        runStep(script_->prologue);
    } else if (!script_->chat.steps.empty()) {
        onAlert1Btn();
    } else {
        openIris(*this, layer::storyIris);
        blackCoverImg->remove();
        after(1, [this] { runStep(script_->scene); });
    }
}

void EpisodeScene::onAlert1Btn() {
    playSound("se_notification.mp3");
    const auto alertLayer = ModalWindow::openMessage(*this, Localize::localize(script_->chat.alertText));
    alertLayer->addButton(buttons::ok, alertLayer->buttonRow(), sounds::cancel,
                          [this] { after(0.6f, [this] { onChatStart(); }); });
}

void EpisodeScene::onChatStart() {
    onLimeView();
    runStep(script_->chat.steps);
}

// Removing the cover bares the stage behind the sliding chat and also marks the chat as closed, so
// a second tap during the 0.6 seconds does nothing.
void EpisodeScene::closeChat() {
    if (blackCoverImg->isRemoved()) // The view is already on its way out.
        return;
    playSound(sounds::cancel);
    blackCoverImg->remove();
    limeLayer->run({act::moveTo(0.6f, {0, limeLayer->position().y - 1.1f * winHeight}, ease::expoOut())});
    after(0.6f, [this] { onEpisodeView(); });
}

void EpisodeScene::onEpisodeView() {
    if (!script_->chat.musicAfter.empty())
        crossFadeMusic(script_->chat.musicAfter);
    runStep(script_->scene);
}

// Episodes 0 to 12 mark their own index, the final routes 13 to 15. A mark equal to the array's
// size has a key of its own, which counts up at each showing. The skip button comes from an
// episode's second showing on, and not for a final route.
void EpisodeScene::markEpisodeSeen() {
    const bool isFinal = episodeNo == finalEpisodeNo;
    const std::size_t mark = episodeNo + (isFinal ? storyNo : 0);
    if (mark == keys::episodeCheck.size()) {
        store().add(keys::episodeCheckFinalEnding, 1);
    } else if (store().get(keys::episodeCheck[mark]) == 0) {
        store().set(keys::episodeCheck[mark], 1);
    } else if (!isFinal) {
        const auto skip = Button::create("event_skipBtn.png");
        skip->setTapHandler([this] { onSkipBtnPressed(); });
        add(skip, {skip->width() / 2, winHeight - skip->height() / 2}, 300);
    }
}

void EpisodeScene::onSkipBtnPressed() {
    playSound(sounds::confirm);
    onGameView();
}

} // namespace vortanel
