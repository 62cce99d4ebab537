/*
 * Runs the fever: a press starts it, an intro plays, and a countdown in tenths of a second leads
 * back to charging. The state changes in one place, which restarts the party around the change and
 * resets the saved charge. Holds cover the intro and the short zoom, and each is released by a
 * delayed step. The countdown has its own tag, so that a boss's death can halt it and the end of a
 * transition can resume it with the time that was left.
 */
#include "Classes/common/Banner.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/battle/SharedEffects.h"

namespace vortanel {

void GameScene::onSkillBBtnPressed(TouchPhase phase) {
    if (!canStartSkill(phase) || FState != FeverState::Ready)
        return;
    playSound(sounds::confirm);
    onSkillB_Start();
}

// The party is restarted, so that every member takes up the new pace from now.
void GameScene::setFeverState(FeverState state) {
    store().set(keys::skillBTime, 0);
    // The stop has to come before the new state and the start after it, or the members would go on
    // at the old pace.
    onPartyAtkStop();
    FState = state;
    onPartyAtkStart();
    skillBtnB->setPictures(isFever() ? "skill_fever_fever.png" : "skill_feverOff.png");
    isFever() ? braveFeverParticle->restart() : braveFeverParticle->stop();
}

void GameScene::onSkillB_Start() {
    holds.take(Hold::FeverStart);
    setFeverState(FeverState::Running);
    // Filled at the start, but the countdown is not scheduled until 1.2 seconds later, so the
    // intro costs no fever time.
    feverTimeLeft = feverDuration;
    changeMusic();
    BravePlayer->playOnce("brave_stance_fever/start");
    showParticles(*StageBg, "braveFever03_pa.plist", BravePlayer->position() + units(-0.3f, -2),
                  BravePlayer->z() + 1);
    playSound("se_skillFever03.mp3");
    // The hold taken above lasts until the step at 1.2 seconds; without that step it would stay in
    // force.
    timeline()
        .at(0.68f,
            [this] {
                showEffect(*StageBg, {"brave_fever_effect.png", 8, 2, 0.04375f},
                           {.at = BravePlayer->position() + units(-0.3f, 8.5f),
                            .z = BravePlayer->z() - 1,
                            .additive = true},
                           shownFor(0.68f));
            })
        .at(0.7166f, call(&GameScene::burstIntoFever))
        .at(1.2f, [this] {
            BravePlayer->playForever("brave_stance_fever/stance");
            holds.release(Hold::FeverStart);
            schedule(&GameScene::onFeverTimeCountDown, 0.1f, tag::feverCountdown);
        });
    onCoinFeverKeisan();
}

void GameScene::burstIntoFever() {
    for (const char* sound : {"se_party14_2.mp3", "se_skillFever01.mp3", "se_skillFever04.mp3"})
        playSound(sound);
    const Vec2 center = BravePlayer->position() + units(-1.3f, -2);
    const int z = BravePlayer->z();
    showParticles(*StageBg, "braveFever01_pa.plist", center, z + 1);
    showParticles(*StageBg, "brave_pa.plist", center, z + 1, 1.2f);
    showBurst(*StageBg, center, z - 1, 0.7f, 0.1f, 0.005f, 255);
    showShockwave(*StageBg, {.at = BravePlayer->position() + units(0, -2), .z = z + 1, .scale = 0.1f},
                  {.scale = 2,
                   .shownSeconds = 0.13f,
                   .fadeSeconds = 0.05f,
                   .seconds = 0.18f,
                   .picture = "effect_circle.png"});

    // The whole scene is enlarged and shifted for 0.075 seconds. The step below must restore both
    // scale and position, and it releases the hold that goes with them.
    setScale(1.3f);
    setPosition(units(3, 0));
    holds.take(Hold::FeverBurst);
    onScreenShakeCRT();
    after(0.075f, [this] {
        holds.release(Hold::FeverBurst);
        setScale(1);
        setPosition({});
        showBanner(*StageBg, {"FEVER TIME", "Now is the chance!! Kill the zombies!!", 1, 1.9f});
    });
}

void GameScene::onFeverTimeCountDown(float) {
    if (!isFever())
        return;
    feverTimeLeft = static_cast<float>(feverTimeLeft - 0.1);
    // Cuts to whole tenths and stops at 0: 12.34 seconds become 123 and show as 12.3, and a last
    // tick that falls slightly below zero shows 00.0.
    const int tenths = std::max(static_cast<int>(feverTimeLeft * 10), 0);
    skillTimeLabelB->setText(fmt::format("{:02}.{}", tenths / 10, tenths % 10));
    skillMeterB->setPercent(feverTimeLeft / feverDuration * 100);
    if (feverTimeLeft > 0)
        return;
    // Cancelled before the state changes, so that no further tick follows; the video offer comes
    // 1.1 seconds later, after the music has begun to fade.
    cancel(tag::feverCountdown);
    setFeverState(FeverState::Charging);
    BravePlayer->playForever("brave_stance/stance");
    onBgmFadeout();
    after(1.1f, call(&GameScene::onFeverEndVideoOffer));
}

} // namespace vortanel
