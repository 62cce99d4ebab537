/*
 * Opens the scene's message and question windows, which show whatever `alertText` holds, so a
 * caller sets that text first unless it goes through `alert`.
 */
#include "Classes/game/GameScene.h"

namespace vortanel {

void GameScene::alert(const LocalizedText& text) {
    alertText = Localize::localize(text);
    onAlertSingle();
}

void GameScene::onAlertSingle() {
    alertLayer = ModalWindow::openMessage(*this, alertText);
    alertLayer->addButton(buttons::ok, alertLayer->buttonRow(), sounds::cancel);
}

// Has no button: the window removes itself after four seconds.
void GameScene::onAlertAutoRemove() {
    alertLayer = ModalWindow::open(*this, {"cm_alertWindow_s.png"});
    alertLayer->addMessage(alertText, alertLayer->frame().height() / 2);
    alertLayer->run({act::wait(4), act::removeSelf()});
}

void GameScene::openQuestion(std::string_view yesSound, std::function<void()> yes) {
    popupLayer = ModalWindow::openMessage(*this, alertText);
    popupLayer->addButton(buttons::no, popupLayer->buttonRow(-110), sounds::cancel);
    popupLayer->addButton(buttons::yes, popupLayer->buttonRow(110), yesSound, std::move(yes));
}

// Takes the hold at once and gives it back when the window's close handler runs.
void GameScene::stopGameWhileOpen(ModalWindow& window) {
    holds.take(Hold::Window);
    window.setCloseHandler([this] { holds.release(Hold::Window); });
}

} // namespace vortanel
