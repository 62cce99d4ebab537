/*
 * Runs the attacks of three party members, two of which strike the whole field while the third
 * mixes single blows with a closing blast. Each attack is a chain of delayed steps: it starts its
 * animation at once, and looks at the gate again at the moments when it is about to do harm, since
 * the fight may have ended in between. Damage goes out through the shared hit methods, or straight
 * into the hit points followed by the matching update. Each chain ends by putting its member to
 * rest, so a path that skips that step would leave the member stuck in the attack.
 */
#include "Classes/game/GameScene.h"
#include "Classes/game/battle/SharedEffects.h"

namespace vortanel {
namespace {

// Three action lists run side by side on the beam. Scaling lasts 1.75 seconds and moving 1.7, both
// within the 1.8 seconds after which the first list removes the node; lengthen either and it is
// cut off.
void showOrbitalBeam(Node& stage) {
    playSound("se_party13_1.mp3");
    const auto beam =
        showEffect(stage, {"madou_effe.png", 3, 1, 1.f / 60, 200},
                   {.at = units(25, 74), .z = 22, .scale = 0.1f, .scaleY = 1.2f, .anchor = anchor::bottom},
                   {act::wait(1.5f), act::fadeTo(0.3f, 0), act::removeSelf()});
    beam->run({act::scaleTo(0.25f, {0.8f, 1.5f}), act::scaleTo(1.5f, {1, 1.5f})});
    beam->run({act::moveTo(0.1f, units(25, 44)), act::moveTo(1.2f, units(25, 46)),
               act::moveTo(0.4f, units(25, 54))});
}

void showEnergyField(Node& stage) {
    // Fading and scaling both add up to 2.05 seconds (1.75 + 0.3 and 0.15 + 0.1 + 1.5 + 0.3), so
    // the field is still growing when it vanishes.
    showEffect(stage, {"madou_effect01_11.png", 3, 2, 1.f / 30, 30},
               {.at = units(24, 42), .z = 37, .scale = 0.01f, .opacity = 200},
               {act::fadeTo(1.75f, 240), act::fadeTo(0.3f, 0), act::removeSelf()})
        ->run({act::scaleTo(0.15f, 0.48f, ease::inOut(2)), act::scaleTo(0.1f, 0.24f, ease::inOut(2)),
               act::scaleTo(1.5f, 1.92f, ease::expoOut()), act::scaleTo(0.3f, 2.34f)});
    playSound("se_party13_2.mp3");
}

} // namespace

// The summoner's creature grows for four seconds, whatever the monsters do, and is then loosed on them all.
void GameScene::onParty12Atk(float) {
    constexpr Vec2 nest{0, -7};
    showEffect(*summonerEffectLayer,
               {.picture = "summoner_effect01.png",
                .columns = 8,
                .rows = 2,
                .frameSeconds = 0.05f,
                .loops = 10,
                .cell = "summoner_effect01_moto.png"},
               {.at = nest, .z = 1, .scale = 0.1f},
               {act::scaleTo(4, 0.9f), act::wait(0.5f), act::moveBy(0.2f, units(18, -6)), act::removeSelf()});
    // The times are tied to the creature's own actions above: 4 seconds of growth and a wait of
    // 0.5 bring it to 4.5, when it is loosed, and its flight of 0.2 ends at 4.7, when the strike
    // lands.
    timeline()
        .at(4.5f,
            [=, this] {
                Party12Player->playOnce("summoner/atk");
                showShockwave(*summonerEffectLayer, {.at = nest, .z = 1, .scale = 0.1f, .rotation = 60},
                              {1.5f, 255, 0.35f, 0.2f});
            })
        .at(4.55f,
            [this] {
                showShockwave(*summonerEffectLayer,
                              {.at = {40, -17}, .z = 1, .scale = 0.01f, .opacity = 200, .rotation = 60},
                              {0.8f, 220, 0.25f, 0.2f});
            })
        .at(4.7f,
            [this] {
                const auto strike = showEffect(*StageBg, {"summoner_effect02.png", 5, 4, 0.07f},
                                               {.at = units(24, 52), .z = 1, .scale = 1.587f, .opacity = 230},
                                               fades(230, 1.29f, 231, 0.1f));
                // The strike starts at depth 1, below the boss's layer at 6, and rises above it
                // after 0.21 seconds.
                after(0.21f, [strike] { strike->setZ(35); });
                playSound("se_party12.mp3");
                // Nearly five seconds have passed since the attack began, so the gate is asked
                // here and not at the start. The picture and sound play either way.
                if (isGateOpen())
                    hitAll(0.05f, partyDamage[Summoner], 2 * partyDamage[Summoner]);
            })
        .at(5.5f, [this] { rest(Summoner); });
}

// The sorcery scientist takes off, whatever the monsters do, and fires from orbit.
void GameScene::onParty13Atk(float) {
    Party13Player->playOnce("madou2/atk");
    Party13Player->run({act::moveBy(1.5f, units(5, 25), ease::in(4.5f))});
    showEffect(*StageBg, {"madou_effect2.png", 10, 3, 1.f / 60, 5},
               {.at = units(7.5f, 52), .z = 31, .scale = 0.1f, .opacity = 0, .anchor = anchor::top},
               {act::fadeTo(0.1f, 254), act::fadeTo(1.1f, 255), act::fadeTo(0.3f, 0), act::removeSelf()})
        ->run({act::scaleTo(1, 2.4f, ease::expoOut())});
    timeline()
        .at(4,
            [this] {
                showOrbitalBeam(*StageBg);
                showEnergyField(*StageBg);
                // Fifteen ticks, from 4.1 to 5.5 seconds after take-off. Each one checks the gate
                // for itself, so a fight that ends halfway loses just the remaining ticks.
                for (int tick = 1; tick <= 15; ++tick)
                    after(0.1f * static_cast<float>(tick), call(&GameScene::onParty13Atk2));
            })
        .at(8, [this] {
            rest(SorceryScientist);
            // He left upwards, so he is placed high above the stage first and then glides down to
            // his home place.
            Party13Player->setPosition(units(8, 64));
            Party13Player->run({act::moveTo(2, members[SorceryScientist].home, ease::expoOut())});
        });
}

// One tick of the orbital fire. Over fifteen ticks a boss loses 15 / 7.5 = 2 times the member's
// damage and a monster 15 / 15 = 1 time: with a damage of 150, that is 20 a tick or 300 in all for
// the boss, and 10 a tick or 150 in all for each monster.
void GameScene::onParty13Atk2() {
    if (!isGateOpen())
        return;
    if (bossFight) {
        bossHp -= partyDamage[SorceryScientist] / 7.5;
        return onDamageBossHerasu();
    }
    for (int slot = 0; slot < crowdSize; ++slot)
        if (!monsterDead[slot])
            monsterHp[slot].hp -= partyDamage[SorceryScientist] / 15;
    // Called once, after all slots have been lowered, so that one update covers the whole crowd.
    onDamageHerasu();
}

// The legend dashes in four times and ends with a blast. He joins in at any step that finds the gate open.
void GameScene::onParty14Atk(float) {
    // With the gate closed nothing is recalled here, as he has not yet left his place. The later
    // steps do recall him, because an earlier dash may have taken him away.
    if (isGateOpen())
        dashAsLegend(0);
    for (int dash = 1; dash < 4; ++dash)
        after(0.2f * static_cast<float>(dash),
              [=, this] { isGateOpen() ? dashAsLegend(dash) : recallLegend(); });
    after(0.9f, [this] { isGateOpen() ? finishAsLegend() : recallLegend(); });
}

void GameScene::dashAsLegend(int dash) {
    // Dashes 0 and 2 are forehand, 1 and 3 backhand, which also turns, flips and thickens the
    // slash below.
    const bool isBackhand = dash % 2 == 1;
    Party14Player->playOnce(isBackhand ? "legend_atk02/atk" : "legend_atk01/atk");
    setAtkPos();
    Party14Player->run({act::moveTo(0.025f, atkPos() + units(-4, -1.5f))});
    Party14Player->setZ(atkPosZ + 1);
    after(0.05f, [=, this] {
        showEffect(*StageBg, {"legend_effect01.png", 5, 4, 0.01f},
                   {.at = Party14Player->position(),
                    .z = atkPosZ,
                    .scaleY = isBackhand ? 0.8f : 0.5f,
                    .rotation = isBackhand ? 90.f : 0.f,
                    .flipped = isBackhand},
                   {act::fadeTo(0.19f, 254), act::fadeTo(0.01f, 0), act::removeSelf()});
        playSound("se_party14_1.mp3");
        // Four dashes of a fifth each, plus the final blast's fifth, give a boss the full damage:
        // with 70, five blows of 14. A monster takes a fourteenth from the blast, here 5, besides
        // the dashes that it was first in line for.
        hitFirstTarget(partyDamage[Legend] / 5);
    });
}

void GameScene::finishAsLegend() {
    Party14Player->run({act::moveTo(0.025f, units(15.5f, 41.5f))});
    Party14Player->setZ(36);
    timeline()
        .at(0.05f, [this] { Party14Player->playOnce("legend_atk03/atk"); })
        .at(0.76f,
            [this] {
                showEffect(*StageBg, {"legend_effect03.png", 4, 4, 0.071875f},
                           {.at = units(24, 30.5f), .z = 35, .scaleY = 3.4f, .anchor = anchor::bottom},
                           fades(220, 1.13f, 221));
                playSound("se_party14_2.mp3");
                if (isGateOpen())
                    hitAll(0.02f, partyDamage[Legend] / 14, partyDamage[Legend] / 5);
            })
        .at(0.91f, [this] { showLightningSparks(*StageBg, 41, 36); })
        .at(0.98f, [this] { showLightningSparks(*StageBg, 43, 36); })
        .at(2.05f, call(&GameScene::recallLegend));
}

// Undoes what the dashes and the blast changed: his place, and the depth that was raised to put
// him in front of his target.
void GameScene::recallLegend() {
    rest(Legend);
    Party14Player->run({act::moveTo(0.1f, members[Legend].home, ease::expoOut())});
    Party14Player->setZ(members[Legend].z);
}

} // namespace vortanel
