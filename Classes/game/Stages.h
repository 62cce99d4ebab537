#pragma once

#include "Classes/app/Localize.h"
#include "Classes/common/Layout.h"
#include "Classes/common/StageBands.h"

#include <optional>
#include <span>
#include <string>

namespace vortanel {

inline constexpr int wavesInStage = 10;
/// The stage of the last boss of the story.
inline constexpr int finalBossStage = 70;

/// "STATE OF UTAH | STAGE 03/05" and "WAVE_01/10".
std::string stageTitle(int stage);
std::string waveTitle(int stage, int wave);

/// How a boss comes on: with the alarm, red flashes, his own music and "BOSS BATTLE"; or, for the last one,
/// quietly, with "FINAL BATTLE", as the stage zooms in on him when his stage opens.
enum class Entrance { Alarm, Final };
/// What a boss does when his time is up: he flees and the stage starts again, or he heals and fights on.
enum class TimeUp { Flee, Heal };

/// What a boss rises as once he is first beaten. It is saved as the wave after his.
struct SecondForm {
    std::string_view animation;
    float scale, hpFactor;
};

/// What the escape button asks of most bosses.
inline constexpr LocalizedText runAwayFromBoss = {
    "你确定你要运行从敌人了吗?", "Do you run away from the Enemy?", "ボスから逃走しますか？"};

struct Boss {
    int stage;
    std::string_view animation;
    /// A picture, never shown, that gives the boss its size.
    std::string_view sizePicture;
    float scale, hpScale;
    /// On his timer.
    float seconds;
    std::string_view music;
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
    /// Where the corner of its box stands, from the middle of the stage at two thirds of its height.
    engine::Vec2 corner = units(3, 3.5f);
    /// What the wave label of its stage counts up to.
    std::string_view waveCount = "10";
    Entrance entrance = Entrance::Alarm;
    TimeUp timeUp = TimeUp::Flee;
    std::optional<SecondForm> secondForm;
    /// The stage that running away from him goes back to; none, and he flees as when his time is up.
    std::optional<int> refuge;
    /// What the escape button asks before he is run away from.
    LocalizedText runAwayQuestion = runAwayFromBoss;
};

/// Every boss, in the order of their stages.
std::span<const Boss> allBosses();

/// Null for an ordinary wave.
const Boss* bossOf(int stage, int wave);
/// The boss of a stage, whichever wave it comes in; null for a stage without one.
const Boss* bossOn(int stage);
/// The boss of a stage that must have one; throws std::logic_error for any other.
const Boss& bossAt(int stage);
/// The index of the episode that follows a stage's boss.
std::optional<int> episodeAfter(int stage);
/// What a boss fight on the stage plays: the boss's music, or an ordinary boss's where the stage has none.
std::string_view bossMusic(int stage);

} // namespace vortanel
