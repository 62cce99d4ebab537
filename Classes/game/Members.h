#pragma once

#include "Classes/app/Localize.h"
#include "Classes/common/Layout.h"

#include <array>

namespace vortanel {

/// Indices into `members` and every array that has an entry for each.
enum Member {
    Warrior,
    BlackMage,
    WhiteMage,
    BattleMaster,
    Dwarf,
    DarkKnight,
    DragonKnight,
    Ninja,
    TimeMage,
    FairyKing,
    UltimateKnight,
    Summoner,
    SorceryScientist,
    Legend,
    Swat
};

/// Those who are hired for gold: all but the SWAT soldier.
inline constexpr int partySize = Swat;

struct MemberInfo {
    LocalizedText name;
    double baseDamage, basePrice;
    /// Seconds between attacks.
    double interval;
    std::string_view set, stance;
    engine::Vec2 home;
    int z;
    float scale;
    /// The blows that `damagePerHit` shares one attack's damage out over, for the five who strike at random
    /// targets. It stays 1 for everyone else, the LEGEND too: his dashes and his finish divide his damage in
    /// their own way, and do not read it.
    int hits = 1;
};

// clang-format off
inline constexpr std::array<MemberInfo, partySize + 1> members{{
    {{"战士", "WARRIOR", "戦士"},
     60,      27,     2.032, "warrior_temp",  "warrior_stance/stance", units(8, 42),        48, 1.1f},
    {{"黑魔道士", "BLACK MAGE", "黒魔道士"},
     620,     220,    2.43,  "mage_temp",     "mage_stance/stance",    units(14.5f, 37),    52, 1},
    {{"白魔道士", "WHITE MAGE", "白魔道士"},
     3900,    1200,   2.83,  "wMage_temp",    "wMage/stance",          units(5, 42.5f),     46, 1},
    {{"武僧", "BATTLE MASTER", "モンク"},
     88000,   24000,  3.03,  "monk_temp",     "monk_stance/stance",    units(18, 34),       55, 1.05f},
    {{"矮人", "DWARF", "ドワーフ"},
     1.08e6,  2.4e5,  3.63,  "dwarf_temp",    "dwarf/stance",          units(6.2f, 36.3f),  80, 1, 2},
    {{"暗黑骑士", "DARK KNIGHT", "暗黒騎士"},
     6.4e7,   1.1e7,  4.03,  "dark",          "dark/stance",           units(10.4f, 33.6f), 90, 1.05f},
    {{"龙骑士", "DRAGON KNIGHT", "竜騎士"},
     3.7e9,   5e8,    4.83,  "dragon_temp",   "dragon/stance",         units(14.5f, 33.8f), 100, 1.07f},
    {{"忍者", "NINJA", "忍者"},
     7.2e10,  8.4e9,  6.43,  "ninja",         "ninja/stance",          units(2.5f, 37.8f),  70, 1.07f, 3},
    {{"时魔道士", "TIME MAGE", "時魔道士"},
     4.4e11,  4.6e10, 7.03,  "time_temp",     "time/stance",           units(2.2f, 34.2f),  110, 1.05f, 4},
    {{"妖精族的王", "FAIRY KING", "妖精族の王"},
     1.08e14, 1.3e13, 5.93,  "yosei",         "yosei/stance",          units(3, 46),        160, 1, 4},
    {{"觉醒战士", "ULTIMATE KNIGHT", "覚醒戦士"},
     4.8e16,  4.5e15, 7.43,  "kakusei",       "kakusei/stance",        units(11, 48),       140, 1.03f, 5},
    {{"幻兽士", "SUMMONER", "幻獣士"},
     8e18,    1.5e18, 15.03, "summoner",      "summoner/stance",       units(1.2f, 50),     150, 1},
    {{"魔导科学家", "SORCERY SCIENTIST", "魔導科学者"},
     4.4e23,  6e22,   18.03, "madou2",        "madou2/stance",         units(8, 54),        40, 1.1f},
    {{"传说中的勇士", "LEGEND 1ST BRAVE", "偉大なる伝説の初代勇者"},
     1.87e26, 1.8e25, 7.03,  "legend_stance", "legend_stance/stance",  units(7, 32),        120, 1.05f},
    {{"S.W.A.T 最强的士兵", "ULTIMATE SOLDIER OF SWAT", "SWAT最強の兵士"},
     0,       0,      0.2,   "swat",          "swat/stance",           units(4.5f, 27.5f),  125, 1.14f},
}};
// clang-format on

inline constexpr engine::Vec2 braveHome = units(11, 41);
inline constexpr int braveZ = 50;

/// Far off the left edge, where the ninja's clones wait.
inline constexpr engine::Vec2 cloneHideout = members[Ninja].home - engine::Vec2{3000, 0};

} // namespace vortanel
