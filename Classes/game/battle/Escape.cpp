/*
 * Covers the ways out of a boss fight other than victory: fleeing when the time is up, escaping by
 * the button, and retreating to an earlier stage. Both questions share one window and differ in
 * sound and in the step that a yes leads to. Each way shuts the gate, clears the boss away and
 * then sets up monsters from wave 1.
 */
#include "Classes/common/Layers.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/Stages.h"

namespace vortanel {

void GameScene::onAlertEscape() {
    askAboutBoss(sounds::cancel, &GameScene::escape);
}

void GameScene::onAlertLastEscape() {
    askAboutBoss(sounds::confirm, &GameScene::retreat);
}

void GameScene::askAboutBoss(std::string_view yesSound, Step yes) {
    // The game runs on while the window opens, and the boss may die in that moment.
    openQuestion(yesSound, [=, this] {
        if (bossFight && !holds.has(Hold::Transition))
            (this->*yes)();
    });
    popupLayer->after(0.2f, [this, window = popupLayer.get()] { stopGameWhileOpen(*window); });
}

void GameScene::escape() {
    // Does not end the fight itself: the next timer tick finds no time left and acts as it does
    // when time runs out.
    bossTimeLeft = 0;
    reviveMonsters();
}

void GameScene::timeOut() {
    cancel(tag::bossTimer);
    MState = MonsterState::Blocked;
    bossFight = false;
    bossTimePanel->run({act::moveTo(0.65f, {winWidth / 2, winHeight + 2 * u}, ease::elasticIn())});
    // The fade-out starts from full opacity, where the fade-in had started from 0.
    monsterAlpha = 255;
    playSound("seBossEscape.mp3");
    onMonsterBossFadeOut();
    changeMusic();
    showEscapeButton(false);
}

void GameScene::onMonsterBossFadeOut() {
    stepFade(Fade::Out, &GameScene::onMonsterBossFadeOut, &GameScene::setBossAlpha, [this] {
        timeline(tag::fight).at(0.75f, [this] { bossLayer->remove(); }).at(1.75f, [this] {
            store().set(keys::stageMonster, 1);
            onMonsterSet();
        });
    });
}

void GameScene::retreat() {
    // Throws std::bad_optional_access for a boss without a refuge.
    const int refuge = bossAt(store().get(keys::stage)).refuge.value();
    leaveFight();
    holds.take(Hold::Transition);
    playSound("se_prestage2.mp3");
    add(ColorLayer::create(engine::white, {2 * winWidth, 2 * winHeight}, 0), {}, layer::retreatFlash)
        ->run({act::fadeTo(0.2f, 255), act::wait(3), act::fadeTo(1, 0), act::removeSelf()});
    // The flash is fully white from 0.2 to 3.2 seconds and gone at 4.2. The change of stage at 0.4
    // is thus hidden, and the monsters arrive once the view is clear. For stage 70 this leads to
    // stage 68, wave 1.
    timeline(tag::fight)
        .at(0.4f,
            [this, refuge] {
                changeMusic();
                store().set(keys::stage, refuge);
                store().set(keys::stageMonster, 1);
                dressStage(refuge, 1);
                clearField();
                onTextReload();
                reloadEconomy();
            })
        .at(4.9f, call(&GameScene::onMonsterSet))
        .at(6.9f, call(&GameScene::endTransition));
}

// Closes the gate and calls off whatever the wave or the boss had still to do.
void GameScene::leaveFight() {
    cancel(tag::fight);
    cancel(tag::bossTimer);
    // One of the steps just cancelled may have been the one to release this hold. A caller that
    // needs it takes it again afterwards.
    holds.release(Hold::Transition);
    MState = MonsterState::Blocked;
    onPartyAtkStop();
}

void GameScene::clearField() {
    bossFight = false;
    if (bossLayer)
        bossLayer->remove();
    showEscapeButton(false);
    // A slide still running would otherwise carry the panel away from the place set next.
    bossTimePanel->cancelAll();
    bossTimePanel->setPosition({winWidth / 2, winHeight + 2 * u});
    for (int slot = 0; slot < crowdSize; ++slot) {
        monsterPlayers[slot]->setOpacity(0);
        monsterHpBars[slot].setOpacity(0);
    }
    monstersSpawned = true;
}

void GameScene::endTransition() {
    holds.release(Hold::Transition);
    onPartyAtkStart();
    if (isFever()) // A boss's death stops the countdown, and that fight may since have been left.
        schedule(&GameScene::onFeverTimeCountDown, 0.1f, tag::feverCountdown);
}

} // namespace vortanel
