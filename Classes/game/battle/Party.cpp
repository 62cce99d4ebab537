/*
 * Sets up the hero and the party on the stage and starts and stops the party's attacks.
 * addFighters() creates the party figures hidden; enlist() later shows one and schedules its
 * attack under a tag of its own, by which onPartyAtkStop() cancels it. One member number indexes
 * the figures, the member table, the attack entries and the tags, so all of them must keep the
 * same order.
 */
#include "Classes/game/EntryTables.h"
#include "Classes/game/battle/Rules.h"

namespace vortanel {
namespace {

Ref<AnimationPlayer> addFigure(Node& stage, const MemberInfo& member, Vec2 position, int z) {
    auto player = stage.add(AnimationPlayer::create(member.set), position, z);
    player->setScale(member.scale);
    player->setOpacity(0);
    player->playForever(member.stance);
    return player;
}

} // namespace

void GameScene::addFighters() {
    setBravePlayer(StageBg->add(AnimationPlayer::create("brave"), braveHome, braveZ));
    BravePlayer->setScale(1.03f);
    BravePlayer->playForever("brave_stance/stance");
    braveFeverParticle = StageBg->add(ParticleSystem::create("braveFever02_pa.plist"), {}, braveZ + 1);
    braveFeverParticle->stop();
    followBraveWithAura();

    for (std::size_t i = 0; i < members.size(); ++i)
        partyPlayers[i] = addFigure(*StageBg, members[i], members[i].home, members[i].z);
    ninjaClones = {addFigure(*StageBg, members[Ninja], cloneHideout, 69),
                   addFigure(*StageBg, members[Ninja], cloneHideout, 70)};
    // The clones hold the attack pose, stopped, until the ninja's attack sends them out.
    for (const auto& clone : ninjaClones) {
        clone->playForever("ninja/atk");
        clone->stop();
    }

    summonerEffectLayer = StageBg->add(Layer::create(engine::pictureSize("summoner_effect01_moto.png")),
                                       units(6.4f, 52.5f), 149);
    // The two moves cancel out, so the layer bobs without drifting however long the loop runs.
    summonerEffectLayer->loop(
        {act::moveBy(0.5f, units(0, -0.1f), ease::in(2)), act::moveBy(0.5f, units(0, 0.1f), ease::out(2))});
}

void GameScene::enlist(int member, bool fever, int cloneOpacity) {
    partyPlayers[member]->setOpacity(255);
    partyPlayers[member]->setStep(1);
    if (member == Ninja)
        for (const auto& clone : ninjaClones)
            clone->setOpacity(cloneOpacity);
    schedule(memberEntries[member].attack, attackInterval(member, fever), tag::attackOf(member));
}

void GameScene::onPartyAtkStart() {
    swatShooting = false;
    // Level 0 leaves a member hidden and without a scheduled attack.
    for (int member = 0; member < std::ssize(members); ++member)
        if (store().get(keys::partyLevel[member]) != 0)
            enlist(member, isFever(), 230);
}

// Attacks already under way play on to their end.
void GameScene::onPartyAtkStop() {
    for (int member = 0; member < std::ssize(members); ++member)
        cancel(tag::attackOf(member));
    // The other members return to their stance at the end of an attack; the soldier's firing loop
    // has no end of its own and must be stopped here.
    restSwat();
}

void GameScene::rest(int member) {
    partyPlayers[member]->playForever(members[member].stance);
}

void GameScene::restSwat() {
    swatShooting = false;
    // A soldier already in his stance is left alone, since playing it again would start the loop
    // over.
    if (Party15Player->animation() != members[Swat].stance)
        rest(Swat);
}

void GameScene::onParty15Atk(float) {
    if (!isGateOpen())
        return restSwat();
    // The exchange yields the old value, so only the first shot of a burst starts the firing loop;
    // later shots find true and let it run on.
    if (!std::exchange(swatShooting, true))
        Party15Player->playForever("swat/atk");
    playSound("se_gun01.mp3");
    onSwatShowDamage();
}

} // namespace vortanel
