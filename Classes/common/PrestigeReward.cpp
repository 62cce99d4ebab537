/*
 * Adds a prestige's reward to the store, then overwrites the saved run's progress there. DIA and
 * orbs are each added under two keys, the plain one and the total.
 */
#include "Classes/common/PrestigeReward.h"

#include "Classes/app/Keys.h"
#include "Classes/common/Engine.h"

namespace vortanel {

void savePrestige(const PrestigeReward& reward, int story) {
    for (const auto& key : {keys::dia, keys::totalDia}) {
        store().add(key, reward.levelDia);
        store().add(key, reward.partyDia);
    }
    store().add(keys::orb, reward.orb);
    store().add(keys::totalOrb, reward.orb);
    store().add(keys::prestageTimes, 1);

    store().set(keys::story, story);
    for (const auto& key : {keys::stage, keys::stageMonster, keys::level})
        store().set(key, 1);
    for (const auto& key : keys::hiredPartyLevels)
        store().set(key, 0);
    // Gold is stored as text, so its zero is a string.
    store().set(keys::goldStr, "0");
}

} // namespace vortanel
