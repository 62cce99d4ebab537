#pragma once

#include "Classes/common/Zombies.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace vortanel {

enum class Weather { Clear, Smoke, Fire };

/// A run of stages in one place. The battle fights its stages there, and each episode plays in the band
/// whose last boss it follows.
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

namespace detail {
using enum Weather;

// clang-format off
// Last stage, place, picture, weather, music, zombies, toughness; then gold factor, kills an hour and toughness
// in story C.
inline constexpr StageBand bands[] = {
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
// clang-format on
} // namespace detail

/// After the last place of the story, from this stage on, the game goes on in the endless band.
inline constexpr int firstEndlessStage = detail::bands[std::size(detail::bands) - 2].last + 1;

/// The band of any stage; beyond the last, the game goes on in an endless one.
constexpr const StageBand& bandOf(int stage) {
    return *std::ranges::lower_bound(detail::bands, stage, {}, &StageBand::last);
}

} // namespace vortanel
