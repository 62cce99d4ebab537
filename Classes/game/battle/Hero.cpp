/*
 * Turns taps on the stage into the hero's two swings. braveAtkPhase links the steps: a tap after
 * the first swing asks for the second, and one during the return starts none. swing() jumps to the
 * target, schedules the slash 0.05 s later and restarts the timer that ends in onBraveAtkStream(),
 * which brings him home and frees the phase.
 */
#include "Classes/game/GameScene.h"
#include "Classes/game/battle/Dice.h"
#include "Classes/game/battle/SharedEffects.h"

namespace vortanel {

void GameScene::onStageTap() {
    if (!isGateOpen() || SKtate == SkillState::Running)
        return;
    onBraveAtk00();
    // A tap counts even when it falls in the Returning phase and starts no swing.
    store().add(keys::tapTimes, 1);
}

void GameScene::onBraveAtk00() {
    if (braveAtkPhase == AttackPhase::FirstSwing) {
        onBraveAtk02();
    } else if (braveAtkPhase != AttackPhase::Returning) {
        const Vec2 jitter{rollFrom(-5, 10), rollFrom(-5, 10)};
        showDust(*StageBg, BravePlayer->position() + units(-3.4f, -4.5f) + jitter, BravePlayer->z() + 1, 1.1f,
                 0.0225f);
        onBraveAtk01();
    }
}

void GameScene::swing(AttackPhase phase) {
    setAtkPos();
    braveAtkPhase = phase;
    if (phase == AttackPhase::FirstSwing)
        BravePlayer->playOnce(isFever() ? "brave_attack01_fever/atk" : "brave_attack01/atk");
    else
        BravePlayer->playOnce(isFever() ? "brave_attack02_fever/atk" : "brave_attack02/atk");
    BravePlayer->setPosition(atkPos() + units(-2.5f, -0.7f));
    followBraveWithAura();
    after(0.05f, [=, this] { slash(phase); });
    // The pending return is dropped first, so a quick tap prolongs the chain: swings at 0 s and
    // 0.4 s bring him home at 1.0 s, not at 0.6 s.
    cancel(tag::braveReturn);
    after(
        0.6f, [this] { onBraveAtkStream(0.6f); }, tag::braveReturn);
}

void GameScene::slash(AttackPhase phase) {
    // The aim is taken anew, because the first target may have changed since swing() ran.
    setAtkPos();
    BravePlayer->setZ(atkPosZ + 3);
    EffectLook look =
        phase == AttackPhase::FirstSwing
            ? EffectLook{.at = units(-1, -2), .scaleY = 0.5f}
            : EffectLook{
                  .at = units(-0.5f, -1), .scale = 0.8f, .scaleY = 0.64f, .rotation = 70, .flipped = true};
    look.at = look.at + BravePlayer->position() + Vec2{rollFrom(0, 10), rollFrom(0, 10)};
    look.z = BravePlayer->z() - 1;
    look.opacity = 150;
    // The 5 by 4 frames of 0.0155 s last 0.31 s, just the wait and the fade together.
    showEffect(*StageBg, {"brave_effect01.png", 5, 4, 0.0155f}, look,
               {act::wait(0.21f), act::fadeTo(0.1f, 0), act::removeSelf()});
    onShowDamage();
}

void GameScene::onBraveAtkStream(float) {
    BravePlayer->run({act::moveTo(0.05f, braveHome)});
    BravePlayer->playForever("brave_stance/stance");
    BravePlayer->setZ(braveZ);
    // This holds off new swings for the 0.05 s of the way home; the timeline then sets Idle.
    braveAtkPhase = AttackPhase::Returning;
    for (const HpBar& meter : monsterHpBars)
        meter.setOpacity(0);
    if (const auto target = firstTarget(); target && isGateOpen())
        target->player->playForever(std::string(target->name) + "/stance");
    timeline()
        .at(0.05f,
            [this] {
                braveAtkPhase = AttackPhase::Idle;
                BravePlayer->playForever(isFever() ? "brave_stance_fever/stance" : "brave_stance/stance");
            })
        .at(0.1f, call(&GameScene::followBraveWithAura));
}

void GameScene::followBraveWithAura() {
    braveFeverParticle->setPosition(BravePlayer->position() + units(-0.3f, -2));
}

} // namespace vortanel
