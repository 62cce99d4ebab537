#pragma once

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
double feverTapGold(const GoldSource& source, double bonusPercent);
double offlineGold(const GoldSource& source, int seconds);

/// The stage counted through all the stories, as the best one is recorded.
int overallStage(int stage, int story);

} // namespace vortanel
