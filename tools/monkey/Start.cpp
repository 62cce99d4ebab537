/*
 * Turns a seed into a starting save. A list of places is built first, the seed picks one by its
 * remainder, and SampleSave then writes a matching hero and party before money, boosts and skills
 * are added on top. The same chance object feeds each step, so a change in the number or order of
 * draws changes the saves that existing seeds give.
 */
#include "tools/monkey/Start.h"

#include "Classes/app/Keys.h"
#include "Classes/game/Stages.h"
#include "Classes/game/economy/Formulas.h"
#include "Classes/story/Script.h"
#include "tools/player/SampleSave.h"

#include <fmt/format.h>

namespace vortanel::monkey {
namespace {

/// Stage 0 is a new game.
struct Place {
    int stage, wave;
    std::optional<int> episode, story;
};

std::vector<Place> places(Chance& chance) {
    std::vector<Place> all{{0, 0}, {1, 1, 0}, {finalBossStage, 1}, {firstEndlessStage, 1}};
    for (const Boss& boss : allBosses()) {
        // At the boss, or just before him where he has a wave before his.
        all.push_back({boss.stage, boss.wave == 1 ? 1 : boss.wave - chance.below(2)});
        if (const auto episode = episodeAfter(boss.stage); *episode != finalEpisodeNo)
            all.push_back({boss.stage + 1, 1, episode});
    }
    // Past the last boss's second form, with the ending still to see.
    const Boss& last = bossAt(finalBossStage);
    for (int story = 0; story < 3; ++story) {
        all.push_back({last.stage, last.wave + 2, episodeAfter(last.stage), story});
        all.push_back({1 + chance.below(finalBossStage - 1), 1 + chance.below(wavesInStage), {}, story});
    }
    return all;
}

// Must run after SampleSave has written the hero level, because gold is measured in the price at
// that level: from about a tenth of it to 10,000 times it.
void addRiches(Chance& chance, engine::Store& save) {
    const double gold = heroPrice(save.get(keys::level)) * std::pow(10, chance.between(-1, 4));
    save.set(keys::goldStr, fmt::format("{:f}", gold));
    save.set(keys::dia, chance.between(0, 5000));
    save.set(keys::orb, chance.below(400));
    for (const auto& boost : keys::boostLevel)
        save.set(boost, chance.oneIn(2) ? chance.below(60) : 0);
    for (const auto& skill : {keys::lightningLevel, keys::feverLevel, keys::swatLevel})
        save.set(skill, 1 + chance.below(lastTimedSkillLevel));
    save.set(keys::criticalFlash, chance.below(2));
}

} // namespace

std::string writeStart(std::uint32_t seed, Chance& chance, engine::Store& save) {
    const auto all = places(chance);
    // Chance alters values inside the entries, never how many there are, so a seed keeps its kind
    // of place. Seed 0 takes the new game and seed 2 the final boss stage.
    const Place& place = all[seed % all.size()];
    // Returns with the save untouched.
    if (place.stage == 0)
        return "a new game";

    // The argument of value_or is evaluated even when the place fixes its story, so a number is
    // drawn either way.
    const int story = place.story.value_or(chance.below(3));
    // The exponent makes one tap worth between about 0.03 and 32 monsters.
    SampleSave{story, place.stage, place.wave, std::pow(10, chance.between(-1.5f, 1.5f))}.writeTo(save);
    addRiches(chance, save);
    std::string name = fmt::format("story {:c}, stage {}, wave {}", 'A' + story, place.stage, place.wave);
    if (place.episode) {
        save.set(keys::episodePlay, 1);
        save.set(keys::episodeNo, *place.episode);
        name += fmt::format(", episode {}", *place.episode + 1);
    }
    return name;
}

} // namespace vortanel::monkey
