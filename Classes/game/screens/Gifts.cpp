/*
 * Pays out the gold for time spent away, and the campaign's gift. Seconds move from a meter to a
 * waiting sum in the store, a button offers them, and a tap turns them into gold. A stored flag
 * marks an offer whose button has not been tapped.
 */
#include "Classes/common/Effect.h"
#include "Classes/common/Layers.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/battle/Rules.h"

namespace vortanel {
namespace {

/// Shorter absences wait in the meter for the next one.
constexpr int leastSecondsOffered = 10;

void logBalances() {
    engine::log("ダイヤ={:f}", store().get(keys::dia));
    engine::log("オーブ={}", store().get(keys::orb));
}

} // namespace

// What is on offer stays in the store until it is claimed, so neither another absence nor a new scene loses
// it.
void GameScene::offerOfflineGold() {
    if (const int away = store().get(keys::chargedCoinTime); away >= leastSecondsOffered) {
        // Adds to what already waits: 40 seconds waiting and 25 new ones make 65.
        store().add(keys::chargedCoinWaiting, away);
        store().set(keys::chargedCoinTime, 0);
    }
    // Read before the flag is tested, so a button already on the screen pays for the added seconds
    // too.
    chargedCoinSeconds = store().get(keys::chargedCoinWaiting);
    if (chargedCoinSeconds == 0 || store().get(keys::chargedCoinUketorihantei) != 0)
        return;
    onChargedCoinBtn();
    store().set(keys::chargedCoinUketorihantei, 1);
    after(1.5f, call(&GameScene::onGoldTutorial));
}

void GameScene::onChargedCoinBtn() {
    const Vec2 position{3.4f * u, winHeight - 6.5f * u};
    chargedCoinGlow = add(Sprite::create("gold_chokin_effect.png"), position, 9997);
    chargedCoinGlow->loop({act::scaleTo(0.8f, 0.8f, ease::inOut(2)), act::scaleTo(1, 1, ease::inOut(2))});
    chargedCoinBtn = add(Button::create("gold_chokinBtn.png", "gold_chokinBtnOn.png"), position, 9998);
    chargedCoinBtn->setTapHandler([this] {
        store().set(keys::chargedCoinUketorihantei, 0);
        playSound("se_gacha02.mp3");
        chargedCoinGetBtn();
        chargedCoinBtn->remove();
        chargedCoinGlow->remove();
    });
}

void GameScene::chargedCoinGetBtn() {
    const double amount = offlineGold(goldSource(), chargedCoinSeconds);
    store().set(keys::chargedCoinWaiting, 0);
    earn(amount);
    onGoldSave();

    const Vec2 position = chargedCoinBtn->position();
    const auto number = add(Label::create(shortText(amount), {.font = fonts::damage, .color = {255, 255, 0}}),
                            position, layer::giftAmount);
    number->setScale(0.6f);
    // The centre is 3.4 u from the left edge, which allows a width of 6.8 u; divided by the scale
    // of 0.6, that is about 11.3 u.
    number->fitWithin(2 * position.x / number->scale().x); // Or a long amount would leave the screen.
    number->run({act::moveBy(0.6f, units(0, 2.5f), ease::out(2)), act::removeSelf()});
    showParticles(*this, "pa_lvUp.plist", position, layer::giftSparkles);
}

// Pays on each call: the campaign mark is set here but not tested, so that is up to the caller.
void GameScene::onCampaign() {
    logBalances();
    store().add(keys::dia, 800);
    store().add(keys::orb, 165);
    onGoldSave();
    logBalances();
    store().set(keys::campaignCheck, 1);
}

} // namespace vortanel
