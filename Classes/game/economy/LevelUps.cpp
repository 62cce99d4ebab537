/*
 * Buys levels: the gold purchases go through pay with the price for the saved level, raise that
 * level in the store and then call celebrate. Touch handlers decide how often a purchase runs:
 * once on release, repeatedly while held, or ten times in a row. They must clear levelUpEffectDone
 * before each batch, or celebrate stays silent and saves nothing. Boosts are bought apart from
 * this, with DIA.
 */
#include "Classes/common/Effect.h"
#include "Classes/game/EntryTables.h"
#include "Classes/game/economy/Formulas.h"

namespace vortanel {

// On false the gold is untouched, so a caller can just return. On true only the gold in memory has
// changed; onGoldSave has to follow.
bool GameScene::pay(double price) {
    if (gold < price)
        return false;
    gold -= price;
    return true;
}

// A batch of level-ups is saved, shown and heard at its first; the ten-levels button saves again at its end.
void GameScene::celebrate(const PanelRow& row) {
    if (std::exchange(levelUpEffectDone, true))
        return;
    onGoldSave();
    onPartyViewReload();
    playSound("se_levelup.wav");
    row.sparkle();
}

void GameScene::onHeroLvUp() {
    if (!pay(heroPrice(store().get(keys::level))))
        return;
    // add returns the raised level, so one line updates both. The best level never falls here:
    // with a best of 150, going from 40 to 41 leaves 150.
    store().set(keys::bestLevel, std::max(store().get(keys::bestLevel), store().add(keys::level, 1)));
    celebrate(heroRows[HeroRow]);
}

void GameScene::onLightLvUp() {
    if (!pay(lightningPrice(store().get(keys::lightningLevel))))
        return;
    store().add(keys::lightningLevel, 1);
    celebrate(heroRows[LightRow]);
}

void GameScene::buyTimedSkillLevel(HeroPanelRow row, const keys::IntKey& level) {
    // The limit is tested before pay, so at the last level no gold is taken. Level 133 can still
    // buy 134.
    if (store().get(level) >= lastTimedSkillLevel || !pay(timedSkillPrice(store().get(level))))
        return;
    store().add(level, 1);
    celebrate(heroRows[row]);
}

void GameScene::buyPartyLevel(int member) {
    if (!pay(memberPrice(member, store().get(keys::partyLevel[member]))))
        return;
    // A new level of 1 means the member was not in the party before, so this first purchase also
    // puts them on the stage.
    if (store().add(keys::partyLevel[member], 1) == 1)
        hire(member);
    celebrate(partyRowNodes[member]);
}

// Even in a fever, a newcomer starts at the plain pace.
void GameScene::hire(int member) {
    enlist(member, false, 255);
    const Node& player = *partyPlayers[member];
    showParticles(*StageBg, "pa_lvUp.plist", player.position() + units(0, member == Warrior ? -5 : -2.5f),
                  player.z() + 1);
}

void GameScene::buyBoostLevel(int item) {
    // The price has to be read before the level goes up, as it depends on the level. The
    // subtraction is done in double and narrowed only when stored.
    const double dia = store().get(keys::dia), price = boostPrice(item, store().get(keys::boostLevel[item]));
    if (dia < price)
        return;
    store().add(keys::boostLevel[item], 1);
    store().set(keys::dia, static_cast<float>(dia - price));
    onBoostViewReload();
    onTextReload();
    onPartyViewReload();
    playSound("se_levelup.wav");
    boostRowNodes[item].sparkle(2.8f);
}

// One level on release and, once it has been held for a second, ten more every second.
void GameScene::pressLevelUpButton(TouchPhase phase, Step levelUp, Tick stream) {
    // Moves are ignored so that a drifting finger does not end the hold.
    if (phase == TouchPhase::Moved)
        return;
    // Any other phase stops the repeat and rearms the delay; a touch that is neither beginning nor
    // ending buys nothing.
    cancel(tag::heldButton);
    holdRepeatDelay = 1;
    if (phase == TouchPhase::Began) {
        schedule(stream, 0.1f, tag::heldButton);
    } else if (phase == TouchPhase::Ended) {
        levelUpEffectDone = false;
        (this->*levelUp)();
    }
}

void GameScene::repeatLevelUp(Step levelUp) {
    // Ticks come every 0.1 seconds, so the delay of 1 lasts about ten of them. It is not reset
    // after that, so each later tick buys a level until the next touch phase rearms it.
    holdRepeatDelay = static_cast<float>(holdRepeatDelay - 0.1);
    if (holdRepeatDelay >= 0)
        return;
    levelUpEffectDone = false;
    (this->*levelUp)();
}

void GameScene::pressTenButton(TouchPhase phase, Step levelUp) {
    if (phase != TouchPhase::Ended)
        return;
    levelUpEffectDone = false;
    // Calls that cannot be paid do nothing. With gold for four levels, the first celebrates, three
    // are silent and six fail, and the save after the loop records the gold spent by the silent
    // ones.
    for (int level = 0; level < 10; ++level)
        (this->*levelUp)();
    onGoldSave();
    onPartyViewReload();
}

void GameScene::pressPartyButton(int member, TouchPhase phase) {
    // memberEntries holds each member's own functions, since a scheduled tick has no argument that
    // could carry the member's index.
    pressLevelUpButton(phase, memberEntries[member].levelUp, memberEntries[member].stream);
}

void GameScene::pressPartyTenButton(int member, TouchPhase phase) {
    pressTenButton(phase, memberEntries[member].levelUp);
}

void GameScene::repeatPartyLevelUp(int member) {
    repeatLevelUp(memberEntries[member].levelUp);
}

} // namespace vortanel
