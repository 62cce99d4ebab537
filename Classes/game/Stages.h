#pragma once

#include "Classes/common/Zombies.h"

#include <optional>
#include <string>

namespace vortanel {

inline constexpr int lastStage = 70, wavesInStage = 10;

enum class Weather { Clear, Smoke, Fire };

/// A run of stages in one place.
struct StageBand {
    int last;
    std::string_view place, picture;
    Weather weather;
    std::string_view music;
    ZombieKinds zombies;
    /// Raises hit points, and is taken out again when gold is worked out from them.
    double toughness;
    double goldFactor = 1;
    /// What offline gold pays an hour, in kills.
    double killsAnHour = 18;
    /// Story C is a little gentler in two bands.
    double toughnessInStoryC = toughness;
};

/// The band of any stage; beyond the last, the game goes on in an endless one.
const StageBand& bandOf(int stage);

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
};

/// Null for an ordinary wave.
const Boss* bossOf(int stage, int wave);
/// The index of the episode that follows a stage's boss.
std::optional<int> episodeAfter(int stage);
float bossSeconds(int stage);
std::string_view bossMusic(int stage);

} // namespace vortanel
