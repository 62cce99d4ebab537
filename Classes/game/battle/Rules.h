#pragma once

#include <cstdint>

namespace vortanel {

/// Of every monster of a wave; a boss has a multiple of it.
double monsterHitPoints(int stage, int wave, int story);

/// What gold is worked out from.
struct GoldSource {
    int stage, story;
    /// The full hit points of a monster of the current wave.
    double hitPoints;
};

double killGold(const GoldSource& source, double bonusPercent);
/// A kill in a fever pays five times as much.
double feverKillGold(const GoldSource& source, double bonusPercent);
double feverTapGold(const GoldSource& source, double bonusPercent);
double offlineGold(const GoldSource& source, int seconds);

/// Whether a tap with this roll of the dice is critical; a fever raises the chance by 15 percent.
bool isCritical(std::uint32_t roll, double chancePercent, bool fever);
/// What a critical tap multiplies the damage by. In single precision on purpose: critical damage has always
/// been worked out so, and the balance of the boosts was set on it.
float criticalFactor(double damagePercent);

/// Seconds between two attacks of a party member, the SWAT soldier included; a fever shortens them to 0.65
/// of that, a factor in single precision, and the result is in single precision too.
float attackInterval(int member, bool fever);
/// What each blow of a member who strikes in several blows deals.
double damagePerHit(int member, double damage);

/// The stage counted through all the stories, as the best one is recorded.
int overallStage(int stage, int story);

} // namespace vortanel
