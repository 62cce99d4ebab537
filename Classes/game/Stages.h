#pragma once

#include "Classes/common/Layout.h"
#include "Classes/common/StageBands.h"

#include <optional>
#include <string>

namespace vortanel {

inline constexpr int lastStage = 70, wavesInStage = 10;

/// "STATE OF UTAH | STAGE 03/05" and "WAVE_01/10".
std::string stageTitle(int stage);
std::string waveTitle(int stage, int wave);

struct Boss {
    int stage;
    std::string_view animation;
    /// A picture, never shown, that gives the boss its size.
    std::string_view sizePicture;
    float scale, hpScale;
    int wave = wavesInStage;
    /// Where its hit-point meter sits, in layout units above the top of its box: lower on the squat ones,
    /// and none means under the feet of one too tall for the screen.
    std::optional<float> meterAboveTop = 1;
    /// The size of the burst it dies in.
    float deathBurst = 1;
    /// Where blows, effects and coins land, from the corner of its box.
    engine::Vec2 hitOffset = units(4, 5);
    /// The wave that the next stage opens at once it is dead.
    int nextStageWave = 1;
};

/// Null for an ordinary wave.
const Boss* bossOf(int stage, int wave);
/// The boss of a stage, whichever wave it comes in; null for a stage without one.
const Boss* bossOn(int stage);
/// The index of the episode that follows a stage's boss.
std::optional<int> episodeAfter(int stage);
float bossSeconds(int stage);
std::string_view bossMusic(int stage);

} // namespace vortanel
