/*
 * Carries out what follows when monsters lose hit points. onDamageHerasu() redraws the bars, calls
 * killMonster() for each newly fallen slot and, once an ordinary wave is down, clearWave(). A kill
 * leaves its place in coinX, coinY and coinZ, and onCoinAppar() then credits the gold and throws
 * coins from there. The gold depends on the stored stage and the current monsters, so the kills
 * are paid before the wave advances.
 */
#include "Classes/common/Effect.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/battle/Dice.h"
#include "Classes/game/battle/Rules.h"

#include <cmath>

namespace vortanel {

void GameScene::onDamageHerasu() {
    if (!isGateOpen())
        return;
    // Overkill leaves negative hit points; the clamp makes -20 of 100 an empty bar instead of a
    // mirrored one.
    for (int slot = 0; slot < crowdSize; ++slot)
        monsterHpBars[slot].bar->setScale(
            {static_cast<float>(std::max(monsterHp[slot].hp, 0.0) / monsterHp[slot].hpMax), 1});
    // Two of the fourteen remainders groan, so about one call in seven makes a sound.
    if (const auto groan = roll() % 14; groan < 2)
        playSound(groan == 0 ? "se_dead01.mp3" : "se_dead02.mp3");
    for (int slot = 0; slot < crowdSize; ++slot)
        if (monsterHp[slot].hp <= 0 && !monsterDead[slot])
            killMonster(slot);
    if (!bossFight && std::ranges::all_of(monsterDead, std::identity{}))
        clearWave();
}

void GameScene::killMonster(int slot) {
    monsterHp[slot].hp = 0;
    monsterPlayers[slot]->playOnce(monsterAnimNames[slot] + "/dead");
    playSound(roll() % 2 == 1 ? "se_dead02.mp3" : "se_dead01.mp3");
    monsterDead[slot] = true;
    store().set(keys::monsterState[slot], 1);
    store().set(keys::monsterHp[slot], 0);
    store().add(keys::killMonster, 1);
    monsterHpBars[slot].setOpacity(0);
    // The coin origin must be set before onCoinAppar(), which reads it through throwCoins().
    std::tie(coinX, coinY, coinZ) = targetAt(slot).record();
    onCoinAppar();
}

void GameScene::clearWave() {
    MState = MonsterState::Blocked;
    engine::log("全滅");
    showNextTutorial();
    advanceWave();
    const int reached = overallStage(store().get(keys::stage), store().get(keys::story));
    // The maximum keeps the record when an earlier stage is replayed.
    store().set(keys::bestStage, std::max(store().get(keys::bestStage), reached));
    onTextReload();
    onMonsterSet();
    // Gold per tap is stored, not worked out on each tap, so a fever that runs on into a new wave
    // needs it refreshed once the new monsters are set.
    if (isFever())
        onCoinFeverKeisan();
}

GoldSource GameScene::goldSource() const {
    return {store().get(keys::stage), store().get(keys::story), monsterHp[0].hpMax};
}

void GameScene::onCoinAppar() {
    const double amount = (isFever() ? feverKillGold : killGold)(goldSource(), dropGoldPercent);
    if (isFever())
        onCoinAnime();
    earn(amount);
    onGoldSave();
    store().add(keys::totalGold, amount);

    // A boss throws five pairs, each with a second coin one layer behind, and a common monster
    // three single coins.
    throwCoins(bossFight ? bossCoins : monsterCoins, bossFight ? 5 : 3, bossFight);
}

void GameScene::onCoinFeverKeisan() {
    feverGoldPerTap = feverTapGold(goldSource(), dropGoldPercent);
}

void GameScene::throwCoins(const CoinStyle& style, int count, bool withBack) {
    std::tie(coinScale, coinRise, coinSpread, coinJumpBase) =
        std::tuple(style.scale, style.rise, style.spread, style.jumpBase);
    for (; count > 0; --count) {
        throwCoin(style, coinZ);
        if (withBack)
            throwCoin(style.behind(), coinZ - 1);
    }
}

// Only for show: the gold has been credited already.
void GameScene::throwCoin(const CoinStyle& style, int z) {
    const float frameSeconds = rollFrom(4, 4) / 100;
    const Vec2 start{coinX, coinY - style.rise * u - rollFrom(0, 15)};
    const float coinJumpX = rollFrom(-style.spread / 2, style.spread),
                coinJumpHeight = rollFrom(style.jumpBase, 80);
    showEffect(*StageBg, {"monsterCoin_re.png", 10, 1, frameSeconds, 8},
               {.at = start, .z = z, .scale = style.scale, .opacity = 0},
               {act::jumpBy(0.5f, {coinJumpX, 0}, coinJumpHeight),
                act::jumpBy(0.2f, {std::trunc(coinJumpX / 3), 0}, std::trunc(coinJumpHeight / 3)),
                act::wait(1), act::blink(0.6f, 12), act::removeSelf()})
        ->run({act::fadeTo(0.2f, 255)});
}

} // namespace vortanel
