/*
 * Brings each wave of monsters onto the stage and moves the battle from wave to wave. onMonsterSet
 * reads the stage and wave from the store, sets the hit points, and then either hands over to the
 * boss entrance or has the crowd placed and faded in. The fades share one alpha, monsterAlpha, and
 * repeat themselves through delayed calls until it reaches its end. The node, player and bar of
 * each slot come from addMonsterSlots, which therefore has to run before any wave is set.
 */
#include "Classes/game/EntryTables.h"
#include "Classes/game/Stages.h"
#include "Classes/game/battle/Rules.h"

namespace vortanel {
namespace {

// Between 0 and 255 a full fade in takes 8 steps (35, 70 and so on to 245, then 255) and a full
// fade out takes 17.
constexpr int fadeInStep = 35, fadeOutStep = 15;
constexpr float fadeStepSeconds = 0.05f;

} // namespace

// Does one step and, if the end is not reached, calls `again` after a short wait. `again` must be
// the method that called this one, so that the next step comes back here with the same arguments.
// `then` runs once, in the step that reaches the end.
void GameScene::stepFade(Fade fade, Step again, void (GameScene::*show)(int alpha),
                         const std::function<void()>& then) {
    // The clamp is what lets the test below use equality: 245 + 35 would be 280 and would pass 255
    // without ever matching it.
    monsterAlpha = std::clamp(monsterAlpha + (fade == Fade::In ? fadeInStep : -fadeOutStep), 0, 255);
    (this->*show)(monsterAlpha);
    if (monsterAlpha != (fade == Fade::In ? 255 : 0))
        after(fadeStepSeconds, call(again), tag::fight);
    else
        then();
}

void GameScene::addMonsterSlots() {
    for (int depth = 0; depth < crowdSize; ++depth) {
        const int slot = crowdBackToFront[depth];
        const int z = 1 + 3 * depth; // With room between two slots for an attacker and an effect.
        const auto node = monsterNodes[slot] = StageBg->add(Layer::create({}), crowdPlaces[slot].home(), z);

        const auto player = monsterPlayers[slot] = node->add(AnimationPlayer::create("zombie01"), {}, 1);
        player->setStep(crowdPlaces[slot].step);
        player->playForever("zombie01/stance");
        player->setScale(1.1f);
        player->setOpacity(0);

        const auto base = node->add(Sprite::create("zombie_hpMaterBase.png"), units(0, 4), 2);
        const auto bar = Sprite::create("zombie_hpMater.png");
        // Anchored at its left edge and moved left by half its width, the bar lies centred over
        // its base, and scaling its width would leave the left edge in place.
        node->add(bar, {-bar->width() / 2, 4 * u}, 3)->setAnchor(anchor::left);
        monsterHpBars[slot] = {base, bar};
        monsterHpBars[slot].setOpacity(0);

        monsterDead[slot] = store().get(keys::monsterState[slot]) == 1;
    }
    // If the store has every slot as dead, there would be nobody to show or fight, so the whole
    // crowd comes back.
    if (std::ranges::all_of(monsterDead, std::identity{}))
        monsterDead.fill(false);
}

void GameScene::onMonsterSet() {
    const int stage = store().get(keys::stage), wave = store().get(keys::stageMonster);
    const ZombieKinds& kinds = bandOf(stage).zombies;
    monsterPack = kinds.set;
    for (const int slot : crowdBackToFront)
        monsterAnimNames[slot] = rollZombie(kinds);
    // Ordinary monsters use the boss fields too: the one value is worked out here and copied to
    // every slot.
    bossHp = bossHpMax = monsterHitPoints(stage, wave, store().get(keys::story));
    monsterHp.fill({bossHp, bossHpMax});

    if (const Boss* boss = bossOf(stage, wave)) {
        bossFight = true;
        monsterPack = bossSet;
        bossAnimName = boss->animation;
        bossScale = boss->scale;
        bossHpScale = boss->hpScale;
        const Size box = engine::pictureSize(boss->sizePicture);
        bossWidth = box.width, bossHeight = box.height;
        // A boss returns here, so the crowd is neither placed nor faded in by this method.
        after(2, call(&GameScene::onMonsBossSet), tag::fight);
        return;
    }

    // Must be 0 before placeMonsters, because setUpMonster gives the current alpha to each player;
    // otherwise the new crowd would appear at once.
    monsterAlpha = 0;
    if (monstersSpawned) {
        timeline(tag::fight)
            .at(1.5f, call(&GameScene::placeMonsters))
            .at(1.5f, call(&GameScene::onMonsterFadeIn));
    } else {
        placeMonsters();
        timeline(tag::fight).at(1, call(&GameScene::onMonsterFadeInStart)).at(1, [this] {
            monstersSpawned = true;
        });
    }
}

void GameScene::placeMonsters() {
    for (const int slot : crowdBackToFront)
        (this->*slotEntries[slot])();
}

void GameScene::setUpMonster(int slot) {
    monsterPlayers[slot]->setOpacity(monsterAlpha);
    monsterPlayers[slot]->setAnimationSet(monsterPack);
    monsterPlayers[slot]->playForever(monsterAnimNames[slot] + "/stance");
    const Vec2 home = crowdPlaces[slot].home();
    monsterNodes[slot]->setPosition(home);
    // wander drifts around this stored home rather than the current position, so the drifting does
    // not add up and carry a monster away.
    monsterHomeX[slot] = home.x, monsterHomeY[slot] = home.y;
}

// The scene's first wave may be one that was left half fought: only its survivors appear.
void GameScene::onMonsterFadeInStart() {
    stepFade(Fade::In, &GameScene::onMonsterFadeInStart, &GameScene::showSurvivors,
             [this] { MState = MonsterState::Active; });
}

void GameScene::onMonsterFadeIn() {
    onGoldSave();
    stepFade(Fade::In, &GameScene::onMonsterFadeIn, &GameScene::showMonsters, [this] {
        // The dead flags, in memory and in the store, are cleared only when the fade is complete.
        // The first wave's fade skips this, which keeps its fallen monsters down.
        reviveMonsters();
        MState = MonsterState::Active;
        startWandering();
    });
}

void GameScene::showSurvivors(int alpha) {
    for (int slot = 0; slot < crowdSize; ++slot)
        monsterPlayers[slot]->setOpacity(monsterDead[slot] ? 0 : alpha);
}

void GameScene::showMonsters(int alpha) {
    for (const auto& player : monsterPlayers)
        player->setOpacity(alpha);
}

void GameScene::reviveMonsters() {
    monsterDead.fill(false);
    for (const auto& key : keys::monsterState)
        store().set(key, 0);
}

// Each round books the next one a second later. Once the monster is dead, the gate is closed or
// wandering is stopped, the chain ends and does not resume by itself; wander has to be called
// again.
void GameScene::wander(int slot) {
    drift(*monsterNodes[slot], {monsterHomeX[slot], monsterHomeY[slot]}, slot);
    after(1, [=, this] {
        if (monsterHp[slot].hp > 0 && isGateOpen() && !monsterWanderStop)
            wander(slot);
    });
}

void GameScene::advanceWave() {
    // The remainder wraps the last wave round to 1, and any other wave just goes up by one: wave 3
    // becomes 4 if a stage has more than 3. Coming back to 1 is the sign that the stage is
    // finished.
    const int wave = store().get(keys::stageMonster) % wavesInStage + 1;
    store().set(keys::stageMonster, wave);
    if (wave == 1)
        store().add(keys::stage, 1);
}

} // namespace vortanel
