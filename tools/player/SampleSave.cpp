/*
 * Builds progress backwards from the fight: the monster's hit points set the damage, the damage
 * sets the hero level, and the price of that level sets the party.
 */
#include "tools/player/SampleSave.h"

#include "Classes/app/Keys.h"
#include "Classes/game/Members.h"
#include "Classes/game/Stages.h"
#include "Classes/game/battle/Rules.h"
#include "Classes/game/economy/Formulas.h"

namespace vortanel {

void SampleSave::writeTo(engine::Store& save) const {
    for (const auto& done :
         {keys::firstBoot, keys::campaignCheck, keys::tutorialMenu, keys::tutorialLight, keys::tutorialSwat,
          keys::tutorialFever, keys::tutorialGold, keys::episodeCheck[0]})
        save.set(done, 1);
    // Stops before the final boss stage even for later stages, so the episode after that boss is
    // not marked here.
    for (int earlier = 1; earlier < std::min(stage, finalBossStage); ++earlier)
        if (const auto episode = episodeAfter(earlier))
            save.set(keys::episodeCheck[*episode], 1);
    save.set(keys::story, story);
    save.set(keys::stage, stage);
    save.set(keys::stageMonster, wave);

    const double damage = strength * monsterHitPoints(stage, wave, story);
    // Finds the lowest level whose tap reaches the damage.
    int level = 1;
    while (heroDamage(level, 0) < damage)
        ++level;
    save.set(keys::level, level);

    // If the next hero level costs 1000, each member is levelled until the next step costs at
    // least 100.
    const double dearest = heroPrice(level) / 10;
    for (int member = 0; member < partySize; ++member)
        while (memberPrice(member, save.get(keys::partyLevel[member])) < dearest)
            save.add(keys::partyLevel[member], 1);
}

} // namespace vortanel
