/*
 * Looks up boss data in a constant table ordered by stage, and builds the titles for a stage and
 * wave. One search by stage serves the wave label, the music, the episode and the check for a
 * given wave, each of which adds its own answer for a stage without a boss. Pointers and spans
 * returned here lead into the static table, so they stay valid for the whole run. The position of
 * a row matters as well as its content, because episodes are numbered by it.
 */
#include "Classes/game/Stages.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace vortanel {
namespace {

using enum Entrance;
using enum TimeUp;

// clang-format off
// Stage, animation, size, scale, hit points, seconds, music, and then wave, meter and death burst; a row that
// sets any other field names every one.
constexpr Boss bosses[] = {
    { 2, "zombie_boss01",     "monsBoss01.png", 0.85f,  20, 60, "bgm_boss.mp3"},
    { 5, "zombie_boss02",     "monsBoss01.png", 0.9f,   30, 60, "bgm_boss.mp3"},
    { 9, "zombie_boss03",     "monsBoss01.png", 1,      45, 60, "bgm_boss.mp3"},
    {13, "zombie_boss04",     "monsBoss01.png", 1,      65, 60, "bgm_boss.mp3"},
    {18, "zombie_boss05",     "monsBoss01.png", 1,      90, 60, "bgm_boss.mp3"},
    {23, "zombie_boss06",     "monsBoss06.png", 1,      90, 60, "bgm_boss.mp3"},
    {28, "zombie_boss01",     "monsBoss01.png", 1,      90, 60, "bgm_boss.mp3"},
    {32, "zombie_boss07",     "monsBoss01.png", 1,     120, 60, "bgm_boss.mp3", wavesInStage, -3,    1,    units(3, 6)},
    // The doctor waits right behind the next door: the stage after this one opens at his wave.
    {.stage = 37, .animation = "zombie_boss08", .sizePicture = "monsBoss01.png", .scale = 1, .hpScale = 150,
     .seconds = 60, .music = "bgm_boss.mp3", .meterAboveTop = -5.5f, .nextStageWave = wavesInStage},
    {38, "zombieIssac",       "monsBoss01.png", 1,     160, 99, "bgmIsaac.mp3", wavesInStage, 1,     1.1f},
    {54, "zombie_boss09",     "monsBoss06.png", 1,     150, 60, "bgm_boss.mp3", wavesInStage, 1,     1.1f},
    {69, "zombie_boss06",     "monsBoss06.png", 1.3f,   80, 60, "bgm_boss.mp3", wavesInStage, {},    1.2f},
    {.stage = 70, .animation = "zombie_bossLast01", .sizePicture = "monsBoss01.png", .scale = 1,
     .hpScale = 160, .seconds = 99, .music = "bgmHades.mp3", .wave = 1, .deathBurst = 1.4f,
     .corner = units(2, 2.9f), .waveCount = "??", .entrance = Final, .timeUp = Heal,
     .secondForm = SecondForm{"zombie_bossLast02", 1.03f, 2}, .refuge = 68,
     .runAwayQuestion = {"你确定你要运行从敌人了吗?", "Do you run away from Hades?",
                         "ハーデスから逃走して少し前のステージから再スタートしますか？"}},
};
// clang-format on

static_assert(bosses[std::size(bosses) - 1].stage == finalBossStage);

} // namespace

std::span<const Boss> allBosses() {
    return bosses;
}

std::string stageTitle(int stage) {
    const StageBand& band = bandOf(stage);
    // The total has a floor of 2, so a band whose last stage is 5 gives 03/05 for stage 3, while
    // one ending at 1 would give 01/02. From firstEndlessStage on, the total stays at 02 while the
    // stage number goes on growing.
    return fmt::format("{} | STAGE {:02}/{:02}", band.place, stage,
                       stage >= firstEndlessStage ? 2 : std::max(band.last, 2));
}

std::string waveTitle(int stage, int wave) {
    const Boss* boss = bossOn(stage);
    return fmt::format("WAVE_{:02}/{}", wave, boss ? boss->waveCount : "10");
}

const Boss* bossOn(int stage) {
    const Boss* boss = std::ranges::find(bosses, stage, &Boss::stage);
    return boss == std::end(bosses) ? nullptr : boss;
}

const Boss& bossAt(int stage) {
    if (const Boss* boss = bossOn(stage))
        return *boss;
    throw std::logic_error(fmt::format("stage {} has no boss", stage));
}

// The wave has to match as well: on stage 70 wave 1 gives the boss, but wave 2, under which his
// second form is saved, gives null.
const Boss* bossOf(int stage, int wave) {
    const Boss* boss = bossOn(stage);
    return boss && boss->wave == wave ? boss : nullptr;
}

std::optional<int> episodeAfter(int stage) {
    const Boss* boss = bossOn(stage);
    // The row's index plus one: stage 2, in the first row, gives 1, and stage 70, in the
    // thirteenth, gives 13. A row inserted in the middle shifts the number of every row after it.
    return boss ? std::optional(static_cast<int>(boss - bosses) + 1) : std::nullopt;
}

std::string_view bossMusic(int stage) {
    const Boss* boss = bossOn(stage);
    return boss ? boss->music : "bgm_boss.mp3";
}

} // namespace vortanel
