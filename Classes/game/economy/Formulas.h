#pragma once

#include "Classes/common/PrestigeReward.h"

#include <span>

namespace vortanel {

// Every sequence is built one level at a time, never with a power function: the last bit counts, since a
// balance equal to a price is enough. Prices are shown rounded down, and charged as they are returned here.

/// `start`, multiplied `times` times.
double compound(double start, double factor, int times);

double heroDamage(int level, double bonusPercent);
/// What the next level is shown to add.
double heroDamageGain(double damage);
double heroPrice(int level);

/// At level 0, a member counts as at level 1.
double memberDamage(int member, int level, double bonusPercent);
double memberDamageGain(double damage);
double memberPrice(int member, int level);

inline constexpr float lightningPercentStep = 60;
float lightningDamagePercent(int level);
double lightningPrice(int level);

/// The fever and the SWAT soldier are levelled alike, up to a limit.
inline constexpr int lastTimedSkillLevel = 134;
inline constexpr double feverSecondsStep = 0.3, swatSecondsStep = 0.4;
float timedSkillSeconds(int level, double step);
double timedSkillPrice(int level);

inline constexpr int prestigeLevel = 100;
PrestigeReward prestigeReward(int heroLevel, int stage, std::span<const int> memberLevels,
                              double bonusPercent);

} // namespace vortanel
