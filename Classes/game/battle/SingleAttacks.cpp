/*
 * Runs the party attacks that deal their whole damage in one blow to the first target in line.
 * Each checks the gate, starts an animation and schedules the blow and the return to the stance.
 * The three casters stay in place and share castSpell(), while the warrior, the battle master and
 * the dragon knight travel to the target and back. Travellers call setAtkPos() before they read
 * atkPos() or atkPosZ, which are shared by all attacks.
 */
#include "Classes/game/GameScene.h"
#include "Classes/game/battle/SharedEffects.h"

namespace vortanel {

// The warrior dashes in and cleaves.
void GameScene::onParty01Atk(float) {
    if (!isGateOpen())
        return;
    Party01Player->playForever("warrior_atk/atk");
    setAtkPos();
    Party01Player->run({act::moveTo(0.28f, atkPos() + units(-3.5f, 0))});
    // One layer above the target lets him stand in front of it; the last step gives him back the
    // layer of his row.
    Party01Player->setZ(atkPosZ + 1);
    timeline()
        .at(0.28f,
            [this] {
                showEffect(*StageBg, {"warrior_effect.png", 13, 1, 0.55f / 13},
                           {.at = atkPos() + units(-0.5f, 3.75f), .z = atkPosZ, .scale = 1.5f},
                           shownFor(0.53f));
                showParticles(*StageBg, "party01_pa.plist", atkPos() + units(-0.5f, -1), atkPosZ, 1.2f);
                playSound("se_party01.mp3");
                hitFirstTarget(partyDamage[Warrior]);
            })
        .at(0.73f, [this] { Party01Player->run({act::moveTo(0.29f, members[Warrior].home)}); })
        .at(0.99f, [this] {
            Party01Player->setZ(members[Warrior].z);
            rest(Warrior);
        });
}

// The black mage sets the target alight.
void GameScene::onParty02Atk(float) {
    if (!isGateOpen())
        return;
    Party02Player->playOnce("mage_atk/atk");
    // The return to the stance is scheduled apart from the spell, so it happens even if the spell
    // fizzles.
    timeline().at(1, [this] { rest(BlackMage); });
    // castSpell() takes a plain function pointer, so this lambda must not capture anything; all it
    // needs comes in as the node and its centre.
    castSpell(0.55f, BlackMage, "se_party02.mp3", [](Node& target, Vec2 center) {
        showEffect(target, {"mage_effect02.png", 13, 1, 0.8f / 13},
                   {.at = center + units(0, 2.5f), .z = 10, .scale = 1.5f, .opacity = 0}, shownFor(0.78f));
        showParticles(target, "party02_pa.plist", center + units(0, -0.5f), 10, 1.2f);
    });
}

// The white mage calls down holy light.
void GameScene::onParty03Atk(float) {
    if (!isGateOpen())
        return;
    Party03Player->playOnce("wMage/atk");
    timeline().at(1, [this] { rest(WhiteMage); });
    castSpell(0.16f, WhiteMage, "se_party03.mp3", [](Node& target, Vec2 center) {
        EffectLook look{.at = center, .z = 10, .scale = 1.55f, .opacity = 200};
        showEffect(target, {"wMage_effect5.png", 13, 1, 1.f / 13}, look, shownFor(0.98f));
        // The same look is used again for a second strip, which adds its light to the first and
        // makes the beam glow.
        look.additive = true;
        showEffect(target, {"wMage_effect4.png", 13, 1, 1.f / 13}, look, fades(150, 0.98f, 151));
    });
}

// The dark knight gathers shadow and swallows the target in it.
void GameScene::onParty06Atk(float) {
    if (!isGateOpen())
        return;
    Party06Player->playOnce("dark/atk");
    showEffect(*StageBg,
               {.picture = "dark_effect02.png",
                .columns = 12,
                .frameSeconds = 0.8f / 12,
                .cell = "dark_effect02_moto.png"},
               {.at = Party06Player->position() + units(2.1f, 2.7f), .z = Party06Player->z(), .opacity = 0},
               shownFor(0.78f));
    playSound("se_party06_1.mp3");
    timeline().at(2, [this] { rest(DarkKnight); });
    // The shadow gathered above lasts 0.78 s; the blow comes at 1.5 s and the stance at 2 s, while
    // the cloud on the target is still showing.
    castSpell(1.5f, DarkKnight, "se_party06_2.mp3", [](Node& target, Vec2 center) {
        showEffect(target, {"dark_effect01.png", 7, 2, 1.f / 14, 3},
                   {.at = center, .z = 1, .scale = 0.1f, .opacity = 200},
                   {act::scaleTo(0.1f, 1.3f), act::scaleTo(1.6f, 1.4f),
                    act::scaleTo(0.3f, 0.1f, ease::expoOut()), act::removeSelf()});
    });
}

// A spell lands on whoever is first in line by then, or fizzles if the gate has closed.
void GameScene::castSpell(float seconds, Member caster, std::string_view sound,
                          void (*show)(Node& target, Vec2 center)) {
    // The timer keeps only a view of the sound's name, so callers must pass text that outlives the
    // delay, as string literals do.
    after(seconds, [=, this] {
        if (!isGateOpen())
            return;
        // The target is looked up at this moment and not when the cast began, so a monster that
        // has fallen in the meantime is passed over. The picture is added to the target's node and
        // uses its local centre.
        if (const auto target = firstTarget())
            show(*target->node, target->center);
        playSound(sound);
        hitFirstTarget(partyDamage[caster]);
    });
}

// The battle master gathers strength for a second, then charges.
void GameScene::onParty04Atk(float) {
    if (!isGateOpen())
        return;
    Party04Player->playForever("monk_atk11/atk");
    after(1, call(&GameScene::chargeAsBattleMaster));
}

void GameScene::chargeAsBattleMaster() {
    // He comes home a step in front of the place he first stood at (z 55 in his row), and stays there.
    constexpr int homeAfterCharge = 60;
    const auto goHome = [this] {
        Party04Player->run({act::moveTo(0.05f, members[BattleMaster].home)});
        Party04Player->setZ(homeAfterCharge);
    };
    // The gate may have closed while he gathered strength. He is still in the looping pose then,
    // so he has to be put back in his stance and sent home before leaving.
    if (!isGateOpen()) {
        rest(BattleMaster);
        return goHome();
    }
    Party04Player->playForever("monk_move/move");
    setAtkPos();
    // The dash takes 0.05 s and the punch follows at 0.07 s, when he has arrived; the punch reads
    // the same aim.
    Party04Player->run({act::moveTo(0.05f, atkPos() + units(-1.7f, -1.9f))});
    timeline()
        .at(0.07f, call(&GameScene::punchAsBattleMaster))
        .at(0.12f,
            [this] {
                showShockwave(*StageBg,
                              {.at = atkPos() + units(2.8f, 3),
                               .z = Party04Player->z(),
                               .scale = 0.01f,
                               .opacity = 200,
                               .rotation = 10},
                              {.scale = 1, .opacity = 200});
            })
        .at(1.05f,
            [=, this] {
                Party04Player->playForever("monk_move/move");
                goHome();
            })
        .at(1.1f, [this] { rest(BattleMaster); });
}

void GameScene::punchAsBattleMaster() {
    // He stands two layers above the target, with the burst one layer in front of him and the ring
    // one behind.
    const int z = atkPosZ + 2;
    const Vec2 impact = atkPos() + units(-1.2f, -1);
    Party04Player->setZ(z);
    showEffect(
        *StageBg,
        {.picture = "monk_effect02_re.png", .columns = 5, .rows = 2, .frameSeconds = 0.05f, .frames = 9},
        {.at = impact, .z = z + 1}, shownFor(0.43f));
    showParticles(*StageBg, "monk_pa.plist", impact + units(2.5f, 2.5f), z + 1);
    showShockwave(*StageBg, {.at = impact + units(3, 3), .z = z - 1, .scale = 0.1f, .rotation = 10},
                  {.scale = 1.8f});
    showDust(*StageBg, Party04Player->position() + units(-3.4f, -2.5f), z + 1, 1.2f, 0.0275f);
    Party04Player->playOnce("monk_atk2/atk");
    playSound("se_party04_2.mp3");
    hitFirstTarget(partyDamage[BattleMaster]);
}

// The dragon knight leaps out of sight and comes down spear first.
void GameScene::onParty07Atk(float) {
    if (!isGateOpen())
        return;
    Party07Player->playOnce("dragon_atk01/atk");
    timeline()
        .at(1,
            [this] {
                playSound("se_party07_1.mp3");
                Party07Player->playOnce("dragon_atk02/atk");
                // Twice the height of the window is out of view, and the dive starts from there at
                // 1.5 s.
                Party07Player->run({act::moveTo(0.2f, {winWidth / 2, 2 * winHeight})});
                showEffect(*StageBg, {"dragon_effect02.png", 16, 1, 0.0375f},
                           {.at = Party07Player->position() + units(0, -2.5f),
                            .z = 101,
                            .scale = 0.6f,
                            .opacity = 0},
                           shownFor(0.58f));
            })
        .at(1.5f, call(&GameScene::diveAsDragonKnight))
        .at(1.81f,
            [this] {
                // The place comes from the fields filled in by diveAsDragonKnight(), so the dive
                // must run before this step. It falls 0.31 s into a dive of 0.4 s, just before he
                // touches down.
                const Vec2 target{dragonTargetX, dragonTargetY};
                showEffect(*StageBg, {"dragon_effect02.png", 16, 1, 0.0625f},
                           {.at = target + units(-1.25f, 0), .z = atkPosZ, .scale = 1.4f, .opacity = 0},
                           shownFor(0.98f));
                playSound("se_party07_2.mp3");
                hitFirstTarget(partyDamage[DragonKnight]);
                // One layer below the first monster in back-to-front order puts the mark on the
                // ground behind the crowd.
                const int groundZ = monsterNodes[crowdBackToFront[0]]->z() - 1;
                showPicture(*StageBg, "dragon_effect_g.png",
                            {.at = target + Vec2{-1.6f * u, -80}, .z = groundZ, .scale = 1.25f, .opacity = 0},
                            shownFor(1, 0.1f));
            })
        .at(2.5f,
            [this] {
                Party07Player->playOnce("dragon_atk02/atk");
                Party07Player->run({act::moveTo(0.2f, members[DragonKnight].home)});
            })
        .at(2.7f, [this] {
            rest(DragonKnight);
            // He keeps the layer of the dive on the way back and returns to that of his row only
            // at 2.7 s, when the move home has ended.
            Party07Player->setZ(members[DragonKnight].z);
        });
}

void GameScene::diveAsDragonKnight() {
    Party07Player->playOnce("dragon_atk03/atk");
    setAtkPos();
    // The aim is copied because atkPosX and atkPosY are shared: another attack may aim elsewhere
    // before the impact at 1.81 s.
    dragonTargetX = atkPosX, dragonTargetY = atkPosY;
    if (!isGateOpen()) { // With nothing to hit, the dive goes off the upper right.
        dragonTargetX += winWidth / 1.5f, dragonTargetY += winHeight / 1.25f;
        atkPosZ = 14;
    }
    const Vec2 landing{dragonTargetX - 1.25f * u, dragonTargetY};
    Party07Player->run({act::moveTo(0.4f, landing)});
    Party07Player->setZ(atkPosZ);
    // Four ever fainter shadows follow the same dive with growing delays; the last sets off after
    // 0.28 s and lands 0.68 s after the start.
    for (const auto& [opacity, lag] : {std::pair{229, 0.04f}, {204, 0.1f}, {191, 0.175f}, {178, 0.28f}})
        showPicture(*StageBg, "dragon_shadow.png",
                    {.at = {winWidth / 2, 2 * winHeight}, .z = atkPosZ - 1, .opacity = opacity},
                    {act::wait(lag), act::moveTo(0.4f, landing + units(0, -0.25f)), act::removeSelf()});
}

} // namespace vortanel
