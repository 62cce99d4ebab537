#include "Classes/game/Stages.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace vortanel {
namespace {

using enum Weather;

constexpr int doctorStage = 38;

// clang-format off
constexpr StageBand bands[] = {
    { 1, "STATE OF KANSAS",      "stage_01.png", Clear, "bgm_main.mp3", townsfolk(5, 5),   1},
    { 2, "STATE OF KANSAS",      "stage_01.png", Smoke, "bgm_main.mp3", townsfolk(1, 4),   1},
    { 5, "STATE OF UTAH",        "stage_02.png", Smoke, "bgm_main.mp3", townsfolk(1, 6),   1.1},
    { 9, "IDAHO CEMETERY",       "stage_03.png", Smoke, "bgm_main.mp3", townsfolk(1, 8),   1.25},
    {13, "CARNIVAL IN MICHIGAN", "stage_04.png", Smoke, "bgm_main.mp3", circusZombies,     1.6},
    {18, "STATE OF NEVADA",      "stage_05.png", Smoke, "bgm_main.mp3", townsfolk(3, 8),   2.2},
    {23, "ABANDONED MALL",       "stage_06.png", Clear, "bgm_main.mp3", townsfolk(5, 9),   3.5},
    {28, "STATE OF MISSISSIPPI", "stage_07.png", Smoke, "bgm_main.mp3", townsfolk(3, 12),  5},
    {32, "SAFARI PARK",          "stage_08.png", Clear, "bgm_main.mp3", zooZombies(9),     7},
    {37, "C.D.C.",               "stage_09.png", Clear, "bgmCdc.mp3",   laboratoryZombies, 9,    0.9},
    {38, "C.D.C. -B20F-",        "stage_10.png", Clear, "bgmCdc.mp3",   laboratoryZombies, 10,   0.85},
    {54, "WASHINGTON D.C.",      "stage_11.png", Fire,  "bgm_boss.mp3", townsfolk(9, 9),   13,   0.8,  18, 11},
    {69, "WHITE HOUSE",          "stage_12.png", Clear, "bgm_boss.mp3", townsfolk(16, 6),  15.5, 0.75, 15, 14},
    {70, "OVAL OFFICE",          "stage_13.png", Clear, "bgmHades.mp3", townsfolk(5, 5),   22,   0.65, 12},
    {std::numeric_limits<int>::max(),
         "NEWYORK",              "stage_01.png", Clear, "bgm_main.mp3", townsfolk(5, 5),   1},
};

// Stage, animation, size, scale, hit points; then wave, meter, death burst, hit offset and the next stage's wave.
constexpr Boss bosses[] = {
    { 2, "zombie_boss01",     "monsBoss01.png", 0.85f,  20},
    { 5, "zombie_boss02",     "monsBoss01.png", 0.9f,   30},
    { 9, "zombie_boss03",     "monsBoss01.png", 1,      45},
    {13, "zombie_boss04",     "monsBoss01.png", 1,      65},
    {18, "zombie_boss05",     "monsBoss01.png", 1,      90},
    {23, "zombie_boss06",     "monsBoss06.png", 1,      90},
    {28, "zombie_boss01",     "monsBoss01.png", 1,      90},
    {32, "zombie_boss07",     "monsBoss01.png", 1,     120, wavesInStage, -3,    1,    units(3, 6)},
    // The doctor waits right behind the next door: the stage after this one opens at his wave.
    {37, "zombie_boss08",     "monsBoss01.png", 1,     150, wavesInStage, -5.5f, 1,    units(4, 5), wavesInStage},
    {38, "zombieIssac",       "monsBoss01.png", 1,     160, wavesInStage, 1,     1.1f},
    {54, "zombie_boss09",     "monsBoss06.png", 1,     150, wavesInStage, 1,     1.1f},
    {69, "zombie_boss06",     "monsBoss06.png", 1.3f,   80, wavesInStage, {},    1.2f},
    {70, "zombie_bossLast01", "monsBoss01.png", 1,     160, 1,            1,     1.4f},
};
// clang-format on

} // namespace

const StageBand& bandOf(int stage) {
    return *std::ranges::lower_bound(bands, stage, {}, &StageBand::last);
}

std::string stageTitle(int stage) {
    const StageBand& band = bandOf(stage);
    return fmt::format("{} | STAGE {:02}/{:02}", band.place, stage,
                       stage > lastStage ? 2 : std::max(band.last, 2));
}

std::string waveTitle(int stage, int wave) {
    return fmt::format("WAVE_{:02}/{}", wave, stage == lastStage ? "??" : "10");
}

const Boss* bossOn(int stage) {
    const Boss* boss = std::ranges::find(bosses, stage, &Boss::stage);
    return boss == std::end(bosses) ? nullptr : boss;
}

const Boss* bossOf(int stage, int wave) {
    const Boss* boss = bossOn(stage);
    return boss && boss->wave == wave ? boss : nullptr;
}

std::optional<int> episodeAfter(int stage) {
    const Boss* boss = bossOn(stage);
    return boss ? std::optional(static_cast<int>(boss - bosses) + 1) : std::nullopt;
}

float bossSeconds(int stage) {
    return stage == doctorStage || stage == lastStage ? 99 : 60;
}

std::string_view bossMusic(int stage) {
    return stage == lastStage ? "bgmHades.mp3" : stage == doctorStage ? "bgmIsaac.mp3" : "bgm_boss.mp3";
}

} // namespace vortanel
