/*
 * Chooses whom a blow strikes and takes the hit points away. Targets are described the same way
 * for a boss and for a monster in a slot, so the attacks need not tell them apart; an empty slot
 * number means the boss. Blows lower the live hit points first and then call the update for that
 * kind of target, which handles the consequences. Taps of the hero and the soldier add sound,
 * blood and a damage number, while hits of the party go without them.
 */
#include "Classes/common/Layers.h"
#include "Classes/common/NumberText.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/battle/Dice.h"
#include "Classes/game/battle/Rules.h"
#include "Classes/game/battle/SharedEffects.h"

namespace vortanel {

GameScene::Target GameScene::targetAt(std::optional<int> slot) const {
    if (!slot)
        return {slot,
                bossPos(),
                bossLayer->z(),
                bossLayer,
                bossLayer->size().center(),
                bossPlayer,
                bossAnimName,
                {bossHpBarBase, bossHpBar}};
    const int i = *slot;
    return {slot,
            {monsterHomeX[i], monsterHomeY[i]},
            monsterNodes[i]->z(),
            monsterNodes[i],
            {},
            monsterPlayers[i],
            monsterAnimNames[i],
            monsterHpBars[i]};
}

// The boss, or else the lowest living slot. While the scene's first boss is only announced there is nothing
// to hit.
std::optional<GameScene::Target> GameScene::firstTarget() const {
    if (bossFight)
        return bossLayer ? std::optional(targetAt(std::nullopt)) : std::nullopt;
    const auto slot = static_cast<int>(std::ranges::find(monsterDead, false) - monsterDead.begin());
    return slot < crowdSize ? std::optional(targetAt(slot)) : std::nullopt;
}

// Nothing while the gate is closed.
std::optional<GameScene::Target> GameScene::randomTarget() const {
    // The check for a first target also keeps the loop below from running forever: it needs at
    // least one living monster to stop at.
    if (!isGateOpen() || !firstTarget())
        return std::nullopt;
    int slot = 0;
    do
        slot = static_cast<int>(roll() % crowdSize);
    while (!bossFight && monsterDead[slot]);
    // Dead slots are rolled again, so each living monster is equally likely. In a boss fight the
    // loop ends after one roll, whose result is ignored.
    return targetAt(bossFight ? std::nullopt : std::optional(slot));
}

// Returns a reference to the live value, so that callers can both read and lower it.
double& GameScene::hitPointsOf(const Target& target) {
    return target.slot ? monsterHp[*target.slot].hp : bossHp;
}

void GameScene::setAtkPos() {
    // A closed gate leaves the old position in place, so effects still running keep their spot.
    // With the gate open but nobody to hit, x and y become 0 while the depth stays as it was.
    if (!isGateOpen())
        return;
    atkPosX = atkPosY = 0;
    if (const auto target = firstTarget())
        std::tie(atkPosX, atkPosY, atkPosZ) = target->record();
}

void GameScene::hit(const Target& target, double damage) {
    hitPointsOf(target) -= damage;
    target.slot ? onDamageHerasu() : onDamageBossHerasu();
}

// The boss at once, or else each monster in turn.
void GameScene::hitAll(float gapSeconds, double monsterDamage, double bossDamage) {
    if (bossFight) {
        bossHp -= bossDamage;
        return onDamageBossHerasu();
    }
    // With a gap of 0.05, slot 0 is hit after 0.05 seconds, slot 1 after 0.1 and so on. Whether a
    // monster lives is asked at its own turn, as it may have died since the call.
    for (int slot = 0; slot < crowdSize; ++slot)
        after(gapSeconds * static_cast<float>(slot + 1), [=, this] {
            if (!monsterDead[slot])
                hit(targetAt(slot), monsterDamage);
        });
}

void GameScene::hitFirstTarget(double damage) {
    singleHitDamage = damage;
    onPartySingleDmg();
}

void GameScene::onPartySingleDmg() {
    if (const auto target = firstTarget()) {
        // Saved before the hit, because the sum needs the hit points from before the blow: 40 less
        // 15 saves 25, and the hit then brings the live value to 25 too. A boss's death inside the
        // hit saves 0 over this value, which a later save would spoil.
        store().set(target->slot ? keys::monsterHp[*target->slot] : keys::monsterBossHp,
                    hitPointsOf(*target) - singleHitDamage);
        hit(*target, singleHitDamage);
    }
}

// A hit of the hero or the soldier: it shows the target's bar, and makes it the place where coins drop.
void GameScene::wound(const Target& target, double damage) {
    target.meter.setOpacity(255);
    // The damage is cut to what is left, so a blow of 50 on 30 hit points ends at exactly 0.
    hit(target, std::min(damage, hitPointsOf(target)));
    std::tie(coinX, coinY, coinZ) = target.record();
}

void GameScene::onShowDamage() {
    if (!isGateOpen())
        return;
    setAtkPos();
    const bool critical = isCritical(roll(), crtChancePercent, isFever());
    playSound(critical ? "se_braveCRT.mp3" : "se_brave.mp3");
    if (critical)
        showCritical();
    const double damage = tapDamage * (critical ? criticalFactor(crtDmgPercent) : 1);
    // The phase of the hero's swing decides which of the two blood effects is shown.
    const bool isSecondSwing =
        braveAtkPhase == AttackPhase::Idle || braveAtkPhase == AttackPhase::SecondSwing;
    showHit(damage, critical, isSecondSwing ? "blood02_pa.plist" : "blood01_pa.plist");

    if (const auto target = firstTarget()) {
        target->player->playOnce(std::string(target->name) + "/damage");
        // Stops the drift of a struck monster; a boss has no such action to cancel.
        if (target->slot)
            target->node->cancel(driftTag(*target->slot));
        wound(*target, damage);
    }
    // The fever gold is paid for each tap that gets past the gate, whether or not there was a
    // target.
    if (isFever()) {
        earn(feverGoldPerTap);
        onGoldSaveFever();
        throwCoins(bossFight ? feverBossCoins : monsterCoins, 1, false);
    }
}

void GameScene::onSwatShowDamage() {
    if (!isGateOpen())
        return;
    setAtkPos();
    playSound("se_brave.mp3");
    showHit(tapDamage, false, "blood01_pa.plist");
    if (const auto target = firstTarget()) {
        if (!target->slot) {
            bossPlayer->playOnce(bossAnimName + "/damage");
            // As in onPartySingleDmg the save comes before the wound, here with a floor of 0. A
            // monster's hit points are not saved on this path.
            store().set(keys::monsterBossHp, std::max(bossHp - tapDamage, 0.0));
        }
        wound(*target, tapDamage);
    }
}

void GameScene::showCritical() {
    // During fever, or with the setting at 1, the screen shakes and the effects last longer;
    // otherwise a hold of 0.06 seconds goes with a shorter flash.
    const bool shakes = isFever() || store().get(keys::criticalFlash) == 1;
    if (shakes) {
        onScreenShake();
    } else {
        holds.take(Hold::CriticalFlash);
        after(0.06f, [this] { holds.release(Hold::CriticalFlash); });
        onScreenShakeCRT();
    }
    showBurst(*StageBg, atkPos(), atkPosZ, 1.2f, shakes ? 0.5f : 0.16f, shakes ? 0.01f : 0.005f, 0);
    showPicture(*StageBg, "effect_circle.png", {.at = atkPos(), .z = atkPosZ, .scale = 0.1f},
                {act::scaleTo(shakes ? 0.5f : 0.18f, 1.6f, ease::out(5)), act::removeSelf()});
    showParticles(*StageBg, "brave_pa.plist", atkPos(), atkPosZ, 1.2f);
}

void GameScene::showHit(double damage, bool critical, std::string_view blood) {
    showParticles(*StageBg, blood, atkPos(), atkPosZ, critical ? 0.8f : 0.6f);
    const auto number = Label::create(
        damageNumber(damage), {.font = fonts::damage, .color = critical ? Color{255, 0, 0} : engine::white});
    number->setScale(critical ? 1 : 0.66f);
    // Scatters the numbers so that quick blows do not cover each other: x shifts by -15 to 14 and
    // y by -10 to 9.
    StageBg->add(number, atkPos() + Vec2{rollFrom(-15, 30), rollFrom(-10, 20)}, layer::blowNumber)
        ->run({act::moveBy(0.4f, units(0, 3), ease::out(5)), act::removeSelf()});
}

} // namespace vortanel
