#include "Classes/game/Stages.h"

#include <fmt/format.h>

#include <algorithm>

namespace vortanel {
namespace {

constexpr int doctorStage = 38;

// clang-format off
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
