/*
 * Carries a boss fight from the announcement to the reward. The boss is announced, built
 * invisible, brought in with his timer and faded up, and then the gate opens and a tick every
 * tenth of a second counts his time down. Damage and healing both end in the same update, which
 * redraws the meter and, at zero hit points, closes the fight and starts the death. A boss with a
 * second form then rises again; otherwise coins, the episode and the next wave follow. The delayed
 * steps carry the fight tag, so leaving the fight calls them off together.
 */
#include "Classes/common/Banner.h"
#include "Classes/common/Effect.h"
#include "Classes/common/Layers.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/Stages.h"

namespace vortanel {
namespace {

constexpr float rumbleGap = 0.24f;

void flashRed(Node& stage, Size screen) {
    engine::Actions flashes;
    // Three pulses of 0.3 seconds end after 0.9, just before the boss is brought in at one second.
    for (int flash = 0; flash < 3; ++flash)
        flashes.insert(flashes.end(), {act::fadeTo(0.15f, 180), act::fadeTo(0.15f, 0)});
    flashes.push_back(act::removeSelf());
    stage
        .add(ColorLayer::create({204, 0, 0}, {2 * screen.width, 2 * screen.height}, 0), {}, layer::bossAlarm)
        ->run(flashes);
}

} // namespace

void GameScene::addBossTimer() {
    bossTimePanel = add(Sprite::create("bossTimeBase.png"), {winWidth / 2, winHeight + 2 * u}, 87);
    const Vec2 middle = bossTimePanel->size().center();
    bossTimeMeter = bossTimePanel->add(engine::Gauge::create("bossTimeBaseMeter.png"), middle);
    bossTimePanel->add(Sprite::create("bossTimeBaseUe.png"), middle);
    bossTimeLabel =
        bossTimePanel->add(Label::create(fmt::format("{:.0f}", bossTimeLeft), {fonts::regular, 30}), middle);
}

void GameScene::onMonsBossSet() {
    const bool raisesAlarm = bossAt(store().get(keys::stage)).entrance == Entrance::Alarm;
    if (raisesAlarm) {
        playSound("seBossAlert.mp3");
        changeMusic();
        flashRed(*StageBg, size());
    }
    showBanner(*StageBg, {raisesAlarm ? "BOSS BATTLE" : "FINAL BATTLE",
                          "You must kill Boss zombie within the time limit!!"});
    buildBoss(bossHpScale);
    after(1, call(&GameScene::bringBossIn), tag::fight);
}

// Builds the layer, player and meter of the current form and sets his hit points. The animation
// name, scale and size have to be set beforehand, and an earlier bossLayer removed by the caller,
// as the pointers are simply replaced here.
void GameScene::buildBoss(float hpFactor) {
    const Boss& boss = bossAt(store().get(keys::stage));
    const Size box{bossScale * bossWidth, bossScale * bossHeight};
    const Vec2 corner = Vec2{winWidth / 2, designSize.height * 2 / 3} + boss.corner;
    bossLayer = StageBg->add(Layer::create(box), corner, 6);
    bossPlayer = bossLayer->add(AnimationPlayer::create(bossSet), box.center(), 1);
    bossPlayer->setScale(bossScale);
    bossPlayer->playForever(bossAnimName + "/stance");

    // Without a value, as on stage 69, the meter sits on the lower edge of the box.
    const Vec2 meter{box.width / 2, boss.meterAboveTop ? box.height + *boss.meterAboveTop * u : 0};
    bossHpBarBase = bossLayer->add(Sprite::create("zombieBoss_hpMaterBase.png"), meter, 2);
    bossHpBar = Sprite::create("zombieBoss_hpMater.png");
    // Anchored at its left end and shifted by half its width, the bar covers its base when full
    // and shrinks towards the left when scaled.
    bossLayer->add(bossHpBar, meter - Vec2{bossHpBar->width() / 2, 0}, 3)->setAnchor(anchor::left);
    setBossAlpha(0);

    // The maximum is multiplied in place, so a second call builds on the first: a base of 100 with
    // a factor of 160 gives 16000, and the second form's factor of 2 then makes it 32000.
    bossHp = bossHpMax *= hpFactor;
    const Vec2 hitPoint = corner + boss.hitOffset;
    bossPosX = hitPoint.x, bossPosY = hitPoint.y;
}

void GameScene::setBossAlpha(int alpha) {
    bossPlayer->setOpacity(alpha);
    HpBar{bossHpBarBase, bossHpBar}.setOpacity(alpha);
}

void GameScene::bringBossIn() {
    showEscapeButton(true);
    resetBossTimer();
    // The first move ends at the hiding place above the screen and so holds the panel there for
    // 0.8 seconds before it slides down.
    bossTimePanel->run({act::moveTo(0.8f, {winWidth / 2, winHeight + 2 * u}),
                        act::moveTo(0.55f, {winWidth / 2, winHeight - 4 * u}, ease::out(5))});
    monsterAlpha = 0;
    playSound("seBossDead.mp3");
    onMonsterBossFadeIn();
    bossPlayer->setScale(0.01f);
    bossPlayer->run({act::scaleTo(0.3f, bossScale, ease::elasticOut(0.35f))});
    engine::log("ボス出現");
}

void GameScene::onMonsterBossFadeIn() {
    stepFade(Fade::In, &GameScene::onMonsterBossFadeIn, &GameScene::setBossAlpha,
             [this] { after(0.75f, call(&GameScene::startBossFight), tag::fight); });
}

// From here on blows count and the time runs. Until this call the boss can be seen but the gate is
// still shut.
void GameScene::startBossFight() {
    MState = MonsterState::Active;
    schedule(&GameScene::onBossTimeHerasu, 0.1f, tag::bossTimer);
}

void GameScene::resetBossTimer() {
    bossTimeLeft = bossTimeMax = bossAt(store().get(keys::stage)).seconds;
    showBossTime();
}

void GameScene::showBossTime() {
    // The meter fills with the time used up: 45 seconds left of 60 give 25 percent.
    bossTimeMeter->setPercent((bossTimeMax - bossTimeLeft) / bossTimeMax * 100);
    bossTimeLabel->setText(fmt::format("{:.0f}", bossTimeLeft));
}

void GameScene::onBossTimeHerasu(float) {
    bossTimeLeft = static_cast<float>(std::max(bossTimeLeft - 0.1, 0.0));
    showBossTime();
    // At zero with the gate closed, the tick keeps coming back, so the end of time is dealt with
    // as soon as the gate opens.
    if (bossTimeLeft > 0 || !isGateOpen())
        return;
    if (bossAt(store().get(keys::stage)).timeUp == TimeUp::Flee)
        return timeOut();

    showParticles(*StageBg, "bossDead_pa.plist", bossPos() + units(0, 1.6f), bossLayer->z() + 1, 1.38f);
    playSound("se_cure.mp3");
    resetBossTimer();
    bossHp = bossHpMax;
    // With full hit points this just redraws the meter at its full length.
    onDamageBossHerasu();
}

void GameScene::onDamageBossHerasu() {
    // Death closes the gate, so later blows stop here and cannot start the death a second time.
    if (!isGateOpen())
        return;
    bossHpBar->setScale({static_cast<float>(bossHp / bossHpMax), 1});
    if (bossHp > 0)
        return;
    // Must come before the next line and before playBossDeath: it releases the Transition hold and
    // cancels everything under the fight tag, which would undo the new hold and the death's own
    // steps.
    leaveFight();
    holds.take(Hold::Transition);
    cancel(tag::feverCountdown);
    EscapeBtnMenu->setPosition({winWidth / 2, -30 * u});
    bossHp = 0;
    store().set(keys::monsterBossHp, 0);
    bossPlayer->stop();
    HpBar{bossHpBarBase, bossHpBar}.setOpacity(0);
    playBossDeath();
}

void GameScene::playBossDeath() {
    const auto collapse = [this] {
        bossPlayer->playOnce(bossAnimName + "/dead");
        playSound("seGogogo.mp3");
        playSound("seBossDead.mp3");
        onScreenShake();
        // The last of the eight shakes comes 8 x 0.24 = 1.92 seconds after the collapse. In the
        // ordinary death that is at 3.42, just before the reward at 3.45.
        for (int shakes = 1; shakes <= 8; ++shakes)
            after(rumbleGap * static_cast<float>(shakes), call(&GameScene::onScreenShake), tag::fight);
    };
    const Boss& boss = bossAt(store().get(keys::stage));
    // The saved wave tells the two forms apart. On stage 70 the first dies at wave 1 and rises;
    // its successor is saved as wave 2, so its death leads to the reward.
    const bool risesAgain = boss.secondForm && store().get(keys::stageMonster) == boss.wave;
    if (!risesAgain) {
        onBgmFadeout();
        timeline(tag::fight).at(1.5f, collapse).at(3.45f, call(&GameScene::onBossDeathReward));
        return;
    }
    collapse();
    // The circle reaches its full size at 1.94 seconds and starts to fade at 4.94, so the exchange
    // of the two forms at 3.92 happens behind it.
    timeline(tag::fight)
        .at(1.44f,
            [this] {
                showPicture(*this, "effect_circle2.png",
                            {.at = {23.5f * u, winHeight - 236}, .z = layer::burst, .scale = 0.1f},
                            {act::scaleTo(0.5f, 14, ease::in(5)), act::scaleTo(3, 14.1f), act::fadeTo(1, 0),
                             act::removeSelf()});
            })
        .at(3.92f, [this] {
            bossLayer->remove();
            onMonsLastBossSet();
        });
}

void GameScene::onMonsLastBossSet() {
    const SecondForm& form = bossAt(store().get(keys::stage)).secondForm.value();
    store().add(keys::stageMonster, 1);
    onTextReload();
    bossAnimName = form.animation;
    bossScale = form.scale;
    buildBoss(form.hpFactor);
    // buildBoss leaves him invisible, and no fade follows for this form.
    bossPlayer->setOpacity(255);
    // He keeps his strength a secret: not even a hit brings the meter out.
    bossHpBarBase->setVisible(false);
    bossHpBar->setVisible(false);
    resetBossTimer();
    engine::log("ボス出現");
    // The Transition hold taken at the first form's death lasts until here, and the party, the
    // timer and the escape button, all stopped then, are started again.
    timeline(tag::fight).at(3.5f, [this] {
        holds.release(Hold::Transition);
        startBossFight();
        onPartyAtkStart();
        showEscapeButton(true);
    });
}

void GameScene::onBossDeathReward() {
    onScreenShake();
    showParticles(*StageBg, "bossDead_pa.plist", bossPos() + units(0, 1), atkPosZ + 1,
                  bossAt(store().get(keys::stage)).deathBurst);
    playSound("seDead.mp3");
    coinX = bossPosX, coinY = bossPosY;
    onCoinAppar();
    engine::log("モンスターボス死亡");
    bossFight = false;
    store().add(keys::killMonster, 1);
    after(3, call(&GameScene::onBossDeathEpisodeTrigger), tag::fight);
}

void GameScene::onBossDeathEpisodeTrigger() {
    // Kept from before advanceWave, because the beaten boss's row is still needed afterwards.
    const int stage = store().get(keys::stage);
    if (const auto episode = episodeAfter(stage))
        store().set(keys::episodeNo, *episode);
    // Saved together with the advance, so that closing the game now cannot skip the episode.
    store().set(keys::episodePlay, 1);
    onEventView();
    advanceWave();
    // Has to follow the advance to override the wave it saved. After stage 37 this makes the next
    // stage open at wave 10.
    if (const int wave = bossAt(stage).nextStageWave; wave != 1)
        store().set(keys::stageMonster, wave);
}

} // namespace vortanel
