#pragma once

#include "engine/storage/Key.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

/// Every saved key, with its default and the range that it is read within. A range only guards against an
/// edited save: it keeps per-level loops short and prices, damage and hit points finite.
namespace vortanel::keys {

using IntKey = engine::Key<int>;
using FloatKey = engine::Key<float>;
using DoubleKey = engine::Key<double>;
using StringKey = engine::Key<std::string>;

namespace detail {

/// A count, with room left to add to it.
constexpr IntKey counter(engine::KeyName name) {
    return {name, 0, 0, 2'000'000'000};
}
constexpr FloatKey diaAmount(engine::KeyName name) {
    return {name, 0, 0, 1e30f};
}
constexpr IntKey boost(engine::KeyName name) {
    return {name, 0, 0, 1'000'000};
}

using Name = std::array<char, 24>;

/// `pattern` with its "##" replaced by 01, 02 and so on.
template <std::size_t count>
constexpr std::array<Name, count> numbered(std::string_view pattern) {
    std::array<Name, count> names{};
    const std::size_t digits = pattern.find('#');
    for (std::size_t i = 0; i < count; ++i) {
        std::copy(pattern.begin(), pattern.end(), names[i].begin());
        names[i][digits] = static_cast<char>('0' + (i + 1) / 10);
        names[i][digits + 1] = static_cast<char>('0' + (i + 1) % 10);
    }
    return names;
}

/// A key like `model` for each name.
template <class T, std::size_t count>
constexpr std::array<engine::Key<T>, count> family(const std::array<Name, count>& names,
                                                   engine::Key<T> model) {
    std::array<engine::Key<T>, count> members{};
    for (std::size_t i = 0; i < count; ++i)
        members[i] = {names[i].data(), model.fallback, model.min, model.max};
    return members;
}

inline constexpr auto partyLevelNames = numbered<16>("UD_party##Level");
inline constexpr auto monsterStateNames = numbered<12>("UD_monster##State");
inline constexpr auto monsterHpNames = numbered<12>("UD_monster##_HP");
inline constexpr auto episodeCheckNames = numbered<15>("UD_episodeCheck##");

} // namespace detail

/// 0 until the main scene was first set up.
inline constexpr IntKey firstBoot{"UD_firstBoot"};
/// 1 while an episode is under way; a launch then reopens it.
inline constexpr IntKey episodePlay{"UD_episodePlay"};
/// 0 to 12 for episodes 1 to 13, 13 for the final one.
inline constexpr IntKey episodeNo{"UD_episodeNo"};
/// Stages go on past 70; the hit points of story C overflow a double soon after the upper limit.
inline constexpr IntKey stage{"UD_stage", 1, 1, 480};
/// The wave within the stage.
inline constexpr IntKey stageMonster{"UD_stageMonster", 1, 1, 10};
/// 0 A, 1 B, 2 C.
inline constexpr IntKey story{"UD_story"};

/// The stage plus 70 for each earlier story.
inline constexpr IntKey bestStage = detail::counter("UD_bestStage");
inline constexpr IntKey bestLevel = detail::counter("UD_bestLevel");
inline constexpr IntKey prestageTimes = detail::counter("UD_prestageTimes");
inline constexpr IntKey killMonster = detail::counter("UD_killMonster");
inline constexpr IntKey tapTimes = detail::counter("UD_tapTimes");
inline constexpr DoubleKey totalGold{"UD_totalGold", 0, 0};
inline constexpr FloatKey totalDia = detail::diaAmount("UD_totalDia");
inline constexpr IntKey totalOrb = detail::counter("UD_totalOrb");

/// The gold balance as decimal text.
inline constexpr StringKey goldStr{"UD_goldStr", "0"};
inline constexpr FloatKey dia = detail::diaAmount("UD_dia");
inline constexpr IntKey orb = detail::counter("UD_orb");
/// What a prestige would pay now; the story scene's offer reads these three.
inline constexpr FloatKey getPrestigeLevelDia = detail::diaAmount("UD_GetPrestigeLevelDia");
inline constexpr FloatKey getPrestigePartyDia = detail::diaAmount("UD_GetPrestigePartyDia");
inline constexpr IntKey getPrestigeOrb{"UD_GetPrestigeOrb", 0, 0, 1'000'000};

inline constexpr IntKey level{"UD_level", 1, 1, 7800};
inline constexpr IntKey lightningLevel{"UD_lightningLevel", 1, 1, 1700};
inline constexpr IntKey feverLevel{"UD_feverLevel", 1, 1, 134};
inline constexpr IntKey swatLevel{"UD_swatLevel", 1, 1, 134};
/// Members 1 to 14 (0 is not hired), then the SWAT soldier, then one that is only ever reset.
inline constexpr auto partyLevel = detail::family(detail::partyLevelNames, IntKey{"", 0, 0, 6500});
/// The fourteen members hired for gold, whom a prestige lets go.
inline constexpr std::span hiredPartyLevels = std::span(partyLevel).first<14>();
/// The SWAT soldier's: never hired, he is let go only by the prestige after an ending.
inline constexpr const IntKey& swatPartyLevel = partyLevel[14];
/// 0 until the item is drawn.
inline constexpr std::array boostLevel{
    detail::boost("UD_boost01_listA_Level"),  detail::boost("UD_boost02_listB_Level"),
    detail::boost("UD_boost03_fueA_Level"),   detail::boost("UD_boost04_fueB_Level"),
    detail::boost("UD_boost05_medalA_Level"), detail::boost("UD_boost06_medalB_Level"),
    detail::boost("UD_boost07_ring_Level"),   detail::boost("UD_boost08_beltA_Level"),
    detail::boost("UD_boost09_beltB_Level"),  detail::boost("UD_boost10_luckA_Level"),
    detail::boost("UD_boost11_luckB_Level"),  detail::boost("UD_boost12_legendA_Level"),
    detail::boost("UD_boost13_legendB_Level")};

/// Wall-clock seconds when the game last went to the background.
inline constexpr engine::Key<std::int64_t> saveTime{"saveTime", 0, 0};
/// Seconds of charge of lightning, fever and SWAT. A meter is full at its key's `max`.
inline constexpr IntKey skillATime{"UD_SKILL_A_TIME", 0, 0, 180};
inline constexpr IntKey skillBTime{"UD_SKILL_B_TIME", 0, 0, 1800};
inline constexpr IntKey skillCTime{"UD_SKILL_C_TIME", 0, 0, 360};
/// Seconds away that have not yet been offered as gold.
inline constexpr IntKey chargedCoinTime{"UD_CHARGED_COIN_TIME", 0, 0, 3600};
/// Seconds that the offline-gold button is offering.
inline constexpr IntKey chargedCoinWaiting{"UD_CHARGED_COIN_WAITING", 0, 0, 3600};
/// 1 while the offline-gold button waits to be pressed.
inline constexpr IntKey chargedCoinUketorihantei{"UD_CHARGED_COIN_UKETORIHANTEI"};

/// 1 when that monster of the current wave is dead.
inline constexpr auto monsterState = detail::family(detail::monsterStateNames, IntKey{"", 0, 0, 1});
inline constexpr auto monsterHp = detail::family(detail::monsterHpNames, DoubleKey{});
inline constexpr DoubleKey monsterBossHp{"UD_monsterBoss_HP"};

/// 0 until the tutorial was shown or the gift granted.
inline constexpr IntKey tutorialMenu{"UD_tutorial_menu"};
inline constexpr IntKey tutorialLight{"UD_tutorial_light"};
inline constexpr IntKey tutorialFever{"UD_tutorial_fever"};
inline constexpr IntKey tutorialSwat{"UD_tutorial_swat"};
inline constexpr IntKey tutorialGold{"UD_tutorial_Gold"};
inline constexpr IntKey campaignCheck{"UD_campaignCheck"};

/// 2 high, 1 low, 0 off.
inline constexpr IntKey bgmVol{"UD_bgmVol", 2, 0, 2};
inline constexpr IntKey seVol{"UD_seVol", 2, 0, 2};
/// These two are on at 0.
inline constexpr IntKey notification{"UD_notification"};
inline constexpr IntKey criticalFlash{"UD_criticalFlash"};

/// Episodes 1 to 13, then the final routes A and B: not 0 once seen.
inline constexpr auto episodeCheck = detail::family(detail::episodeCheckNames, detail::counter(""));
/// How often ending C was reached.
inline constexpr IntKey episodeCheckFinalEnding = detail::counter("UD_episodeCheckFinalEnding");

/// 0 not yet asked, 1 reward pending, 2 done.
inline constexpr IntKey review{"UD_review"};
/// Starts counted towards the review request.
inline constexpr IntKey bootTimes = detail::counter("UD_bootTimes");
/// The game's version when the review request was answered.
inline constexpr StringKey version{"UD_version", ""};
/// 1 when the host can show a rewarded video.
inline constexpr IntKey maioHantei{"UD_maioHantei"};
/// The outcome of a rewarded video: 0 none, 1 watched, 2 failed.
inline constexpr IntKey rewardCheck{"UD_rewardCheck"};
/// The text of the share under way, and a marker stored with it.
inline constexpr StringKey tweetStr{"UD_tweetStr", ""};
inline constexpr IntKey tweetNo{"UD_tweetNo"};

} // namespace vortanel::keys
