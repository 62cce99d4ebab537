/*
 * Sells a gacha draw for orbs and plays it out on a timeline. The button checks the balance and
 * asks, the question's callback puts up a tap shield, and onGachaAction starts the machine. The
 * prize is drawn and saved while the ball is about to roll, and its picture and texts wait in
 * gacha members until onGachaGetAlert shows them. The shield stays up from the callback until that
 * result window is due.
 */
#include "Classes/common/Effect.h"
#include "Classes/common/Layers.h"
#include "Classes/game/GameScene.h"

namespace vortanel {

void GameScene::onGachaBtnPressed() {
    playSound(sounds::confirm);
    if (store().get(keys::orb) < gachaPrice)
        return alert({"宝珠不够。", "Not enough orb.", "オーブが足りません。"});
    // Must be set before onAlertGacha, which takes no text of its own.
    alertText = Localize::localize("用50宝珠扭蛋吗？", "Use ORB 50 to get boost item?",
                                   "50オーブでガチャを回しますか？");
    onAlertGacha();
}

void GameScene::onAlertGacha() {
    openQuestion(sounds::confirm, [this] {
        // Kept in a member because onGachaGetAlert removes it, several callbacks later.
        gachaTapShield = add(createTapShield(), size().center(), layer::tapShield);
        after(0.5f, call(&GameScene::onGachaAction));
    });
}

void GameScene::onGachaAction() {
    playSound("se_gacha01.mp3");
    gachaMachinePlayer->playForever("gachaMachine/stance");
    gachaMachinePlayer->run({act::scaleTo(0.3f, {1.2f, 0.85f}, ease::out(2.5f)),
                             act::scaleTo(0.45f, {0.9f, 1.2f}, ease::inOut(2.5f)),
                             act::scaleTo(0.25f, 1, ease::in(2.5f))});
    // These times count from the start of the machine's animation. The ball moves for 0.85 seconds
    // from 1.9, so it is at rest well before the window opens at 3.4, and it is put back behind
    // the open window at 3.6.
    timeline()
        .at(1.4f, [this] { gachaMachinePlayer->stop(); })
        .at(1.9f,
            [this] {
                // Comes before rollGachaBall because it gives the ball the picture of the prize
                // drawn.
                onGachaGetItem();
                // Payment falls in the same step as the prize, and before onTextReload so that the
                // reload sees the lowered balance.
                store().add(keys::orb, -gachaPrice);
                onTextReload();
                rollGachaBall();
            })
        .at(3.4f, call(&GameScene::onGachaGetAlert))
        .at(3.6f, [this] { hideGachaBall(1.5f); });
}

// To the right of the mask's window, `drop` layout units under its top.
void GameScene::hideGachaBall(float drop) {
    gachaBall->setPosition(engine::pictureSize("gachaBall_mask.png").center() +
                           Vec2{gachaBall->width() / 2, -drop * u});
}

void GameScene::rollGachaBall() {
    // The moves below are relative, so the ball has to start from its fixed place on every draw.
    hideGachaBall(1.5f);
    // Fall, bounce and second fall take 0.7 seconds and end 3.7 units lower (-3 + 0.5 - 1.2). The
    // sideways move and the spin are separate runs, so they overlap with the fall instead of
    // following it.
    gachaBall->run({act::moveBy(0.4f, units(0, -3), ease::in(2.5f)),
                    act::moveBy(0.15f, units(0, 0.5f), ease::out(2.5f)),
                    act::moveBy(0.15f, units(0, -1.2f), ease::in(2.5f))});
    gachaBall->run({act::moveBy(0.85f, units(-5.5f, 0), ease::out(2))});
    gachaBall->run({act::rotateBy(0.85f, -400, ease::out(2.5f))});
    playSound("se_gacha02.mp3");
}

void GameScene::onGachaGetItem() {
    // Kept in its own variable so that the rarity roll comes first: C++ does not fix the order in
    // which two calls in one argument list are made.
    const std::uint32_t rarityRoll = roll();
    const GachaPrize prize = drawGacha(rarityRoll, roll());
    const BoostItem& item = boostItems[prize.item];
    gachaBall->setPicture(prize.ballPicture);
    gachaItemImage = boostIcon(prize.item);
    gachaRarityText = prize.rarity;
    gachaItemName = Localize::localize("[", "[", "「") + Localize::localize(item.name) +
                    Localize::localize("]", "]", "」");
    gachaItemText = Localize::localize(item.description);
    // add returns the new level, so going from 0 to 1 means a first copy and leaves this false,
    // while going from 2 to 3 makes it true.
    gachaItemOwned = store().add(keys::boostLevel[prize.item], 1) != 1;
}

void GameScene::onGachaGetAlert() {
    playSound("se_gacha03.mp3");
    // The boost level was saved 1.5 seconds earlier; the lists catch up here, once the ball has
    // stopped.
    reloadEconomy();
    gachaTapShield->remove();

    alertLayer = ModalWindow::open(*this, {.picture = "gacha_alertWindow.png", .popSeconds = 0.3f});
    Sprite& frame = alertLayer->frame();
    const Vec2 middle = frame.size().center();
    const auto icon = frame.add(Sprite::create(gachaItemImage), middle + units(0, 7));
    showParticles(frame, "gacha_pa.plist", middle + units(0, 5), 0);
    // rise is in layout units from the frame's middle. The width limit keeps long translated names
    // and descriptions inside the frame.
    const auto addText = [&](std::string_view text, float fontSize, Color color, float rise) {
        frame.add(Label::create(text, {fonts::regular, fontSize, color}), middle + units(0, rise))
            ->fitWithin(0.88f * frame.width());
    };
    constexpr Color crimson{215, 21, 12};
    addText("REALITY", 12, crimson, 0.2f);
    addText(gachaRarityText, 32, crimson, -1.2f);
    addText(gachaItemName, 28, colors::lilac, -4.8f);
    addText(gachaItemText, 18, colors::lilac, -7);

    const auto addBadge = [&](std::string_view text, Color color, float badgeScale, Vec2 offset) {
        auto badge = frame.add(Label::create(text, {.font = fonts::damage, .color = color}),
                               icon->position() + offset, 1);
        badge->setScale(badgeScale);
        return badge;
    };
    // The level-up badge floats up for 1.5 seconds and removes itself, while the badge for a first
    // copy stays as long as the window.
    if (gachaItemOwned)
        addBadge("Lv Up!!", {255, 255, 0}, 0.8f, {icon->width() / 2, 0})
            ->run({act::moveBy(1.5f, units(0, 2.5f), ease::out(6)), act::removeSelf()});
    else
        addBadge("NEW!!", {255, 0, 0}, 0.75f, {-110, 98});
    alertLayer->addButton(buttons::ok, middle + units(0, -12), sounds::cancel);
}

} // namespace vortanel
