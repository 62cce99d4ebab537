/*
 * Works out hit points, gold, critical hits and attack timing from the arguments and the tables of
 * stories, stage bands and members. Nothing here changes game state. Gold for kills, fever taps
 * and time away all starts from goldBase(), and each function then applies its own divisor,
 * rounding and lower limit.
 */
#include "Classes/game/battle/Rules.h"

#include "Classes/game/Members.h"
#include "Classes/game/Stages.h"

#include <algorithm>
#include <cmath>

namespace vortanel {
namespace {

/// In single precision on purpose: saved games were balanced on the widened values.
struct Story {
    float hitPoints, growth, goldFactor;
    /// Those of the stories before it, each ending at the last boss's stage.
    int stagesBefore;
};

constexpr Story storyA{180, 1.07f, 1, 0}, storyB{3600, 1.095f, 0.7f, finalBossStage},
    storyC{18000, 1.15f, 0.3f, 2 * finalBossStage};

const Story& storyOf(int story) {
    // Any story number other than 1 and 2 falls back to storyA.
    return story == 1 ? storyB : story == 2 ? storyC : storyA;
}

/// The very first stage and the endless ones pay on plain hit points.
bool paysByBand(int stage) {
    return stage >= 2 && stage < firstEndlessStage;
}

double goldBase(const GoldSource& source) {
    if (!paysByBand(source.stage))
        return source.hitPoints;
    const StageBand& band = bandOf(source.stage);
    return source.hitPoints / band.toughness * storyOf(source.story).goldFactor * band.goldFactor;
}

constexpr double leastGold = 3;

} // namespace

double monsterHitPoints(int stage, int wave, int story) {
    const Story& rules = storyOf(story);
    double hitPoints = rules.hitPoints;
    // Growth is applied once for each wave already passed: stage 1, wave 1 keeps the 180 of
    // storyA, and wave 3 has it twice, about 206, before the band's toughness.
    for (int earlier = (stage - 1) * wavesInStage + wave - 1; earlier > 0; --earlier)
        hitPoints *= rules.growth;
    return hitPoints * (story == 2 ? bandOf(stage).toughnessInStoryC : bandOf(stage).toughness);
}

double killGold(const GoldSource& source, double bonusPercent) {
    // A base of 1000 with a bonus of 20 pays 1000 / 80 * 120 / 100 = 15; a base of 100 gives 1
    // after rounding down and is raised to 3.
    return std::max(std::floor(goldBase(source) / 80 * (bonusPercent + 100) / 100), leastGold);
}

double feverTapGold(const GoldSource& source, double bonusPercent) {
    // This is not rounded: a base of 5000 without bonus gives 2.5. Stages not paid by band give 1.
    return std::max(paysByBand(source.stage) ? goldBase(source) / 2000 * (bonusPercent + 100) / 100 : 0, 1.0);
}

double feverKillGold(const GoldSource& source, double bonusPercent) {
    return killGold(source, bonusPercent) * 5;
}

double offlineGold(const GoldSource& source, int seconds) {
    const double perKill = std::max(std::floor(goldBase(source) / 80), leastGold);
    // The cast comes before the division, so part of an hour counts: 1800 seconds are 0.5.
    const float hours = static_cast<float>(seconds) / 3600;
    // Endless stages pay for one kill, however long the absence.
    return source.stage >= firstEndlessStage
               ? perKill
               : std::max(perKill * bandOf(source.stage).killsAnHour * hours, leastGold);
}

bool isCritical(std::uint32_t roll, double chancePercent, bool fever) {
    // The remainder runs from 0 to 99, so a chance of 10 takes 0 to 9, and 0 to 24 in a fever.
    return roll % 100 < chancePercent + (fever ? 15 : 0);
}

float criticalFactor(double damagePercent) {
    return static_cast<float>(1 + damagePercent / 100);
}

float attackInterval(int member, bool fever) {
    const float factor = fever ? 0.65f : 1;
    return static_cast<float>(factor * members[member].interval);
}

double damagePerHit(int member, double damage) {
    return damage / members[member].hits;
}

int overallStage(int stage, int story) {
    return stage + storyOf(story).stagesBefore;
}

} // namespace vortanel
