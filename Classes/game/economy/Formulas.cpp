/*
 * Works out the economy's damage, prices, skill times and prestige rewards from arguments,
 * constants and the members table, without changing any state. Damage runs through damageAt, which
 * applies nextDamage once for each level above the first, while prices run through compound. A
 * price function takes the level already reached and returns the cost of the next one.
 */
#include "Classes/game/economy/Formulas.h"

#include "Classes/game/Members.h"

#include <cmath>
#include <numeric>

namespace vortanel {
namespace {

constexpr double heroGrowth = 1.0869, memberGrowth = 1.1;

/// Damage grows by a factor, but by no less than 3.
double nextDamage(double damage, double growth) {
    // The minimum rules while damage is small: 20 * 1.0869 would add only 1.738, so the result is
    // 23, whereas 35 grows by the factor to about 38.04.
    const double grown = damage * growth;
    return grown - damage < 3 ? damage + 3 : grown;
}

double damageAt(int level, double damage, double growth) {
    for (int i = 1; i < level; ++i)
        damage = nextDamage(damage, growth);
    return damage;
}

double factorOf(double bonusPercent) {
    return (bonusPercent + 100) / 100;
}

} // namespace

double compound(double start, double factor, int times) {
    for (; times > 0; --times)
        start *= factor;
    return start;
}

double heroDamage(int level, double bonusPercent) {
    return damageAt(level, 20, heroGrowth) * 2 * factorOf(bonusPercent);
}

double heroDamageGain(double damage) {
    return nextDamage(damage, heroGrowth) - damage;
}

double heroPrice(int level) {
    // Level 1 costs the plain 10. The other prices use the level itself as the count, so a member
    // at level 0 costs exactly basePrice.
    return compound(10, 1.0922, level - 1);
}

double memberDamage(int member, int level, double bonusPercent) {
    return damageAt(level, members[member].baseDamage, memberGrowth) * factorOf(bonusPercent);
}

double memberDamageGain(double damage) {
    return nextDamage(damage, memberGrowth) - damage;
}

double memberPrice(int member, int level) {
    return compound(members[member].basePrice, 1.1, level);
}

float lightningDamagePercent(int level) {
    float percent = 2000;
    for (int i = 1; i < level; ++i)
        percent += lightningPercentStep;
    return percent;
}

double lightningPrice(int level) {
    return std::floor(compound(500, 1.5, level));
}

float timedSkillSeconds(int level, double step) {
    // Each sum is formed in double and then narrowed, so level 3 with a step of 0.3 gives about
    // 20.6.
    float seconds = 20;
    for (int i = 1; i < level; ++i)
        seconds = static_cast<float>(seconds + step);
    return seconds;
}

double timedSkillPrice(int level) {
    return std::floor(compound(500, 1.93, level));
}

// memberLevels must reach the Summoner entry, which is read to start the sum at its negative.
PrestigeReward prestigeReward(int heroLevel, int stage, std::span<const int> memberLevels,
                              double bonusPercent) {
    // The summoner's levels earn no DIA; every other member's do.
    const int counted = std::accumulate(memberLevels.begin(), memberLevels.end(), -memberLevels[Summoner]);
    // The doubling applies to DIA but not to orbs. Without a bonus, hero level 100 gives 5 + 4 *
    // 50 = 205, hence 410, and 26 counted levels give floor(10.4) = 10, hence 20.
    const auto boosted = [&](float dia) { return static_cast<float>(dia * factorOf(bonusPercent) * 2); };
    return {boosted(static_cast<float>(5 + 4 * (heroLevel - 50))),
            boosted(std::floor(static_cast<float>(counted) / 2.5f)), stage * 5};
}

} // namespace vortanel
