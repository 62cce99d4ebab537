/*
 * Holds the table of boost items and the arithmetic on it: prices, effects per level, the totals
 * over all items and the gacha draw. Items are indexed from 0 outside, while the sums and prize
 * lists here number them from 1 and subtract 1 on access. The order of the table therefore ties
 * together the saved levels, the icons and those numbers, and moving an entry means changing them
 * all. The functions keep no state: the draw takes its random rolls as arguments, so the same
 * rolls give the same prize.
 */
#include "Classes/game/economy/Boosts.h"

#include "Classes/game/economy/Formulas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vortanel {

// clang-format off
constinit const std::array<BoostItem, boostCount> boostItems{{
    {{"力量等级", "POWER WRIST", "パワーリスト"},
     {"勇士的DMG +%.1f%%", "BRAVE DMG +%.1f%%", "勇者のDMG +%.1f%%"},
     {"勇士的DMG增加", "increase braver DMG", "勇者のDMGがアップ"},
     {12}, 5, 1.06, 1600, "勇者のDMG +200%"},
    {{"超级力量等级", "HYPER WRIST", "ハイパーリスト"},
     {"勇士的DMG +%.1f%%, 金币 +%.1f%%",
      "BRAVE DMG +%.1f%%, DROP GOLD +%.1f%%",
      "勇者のDMG +%.1f%%, ドロップゴールド +%.1f%%"},
     {"勇士的DMG增加、金币增加", "increase braver DMG, drop gold", "勇者のDMGとドロップゴールドがアップ"},
     {15.5, 2}, 6, 1.15, 2000, "勇者のDMG +200% / GOLD +200%"},
    {{"勇气之笛", "PIPE OF BRAVERY", "勇気の笛"},
     {"伙伴的DMG +%.1f%%", "PARTY DMG +%.1f%%", "仲間のDMG +%.1f%%"},
     {"伙伴的DMG增加", "increase party DMG", "パーティーのDMGがアップ"},
     {5.5}, 5, 1.09, 2600, "パーティーのDMG +200%"},
    {{"圣战的竖琴", "HARP OF CRUSADER", "聖戦のハープ"},
     {"伙伴的DMG +%.1f%%, CRT DMG +%.1f%%",
      "PARTY DMG +%.1f%%, CRT DMG +%.1f%%",
      "仲間のDMG +%.1f%%, CRT DMG +%.1f%%"},
     {"伙伴的DMG增加、CRT DMG增加", "increase party DMG, critical DMG", "パーティーのDMGとクリティカルDMGがアップ"},
     {7.5, 0.5}, 6, 1.18, 3500, "パーティーのDMG +200% / CRT DMG +200%"},
    {{"战神阿瑞斯的奖牌", "MEDAL OF ARES", "戦神アレスのメダル"},
     {"所有的DMG +%.1f%%", "ALL DMG +%.1f%%", "全てのDMG +%.1f%%"},
     {"所有的DMG增加", "increase all DMG", "すべてのDMGがアップ"},
     {8}, 7, 1.18, 3750, "全てのDMG +200% / GOLD +200%"},
    {{"主神宙斯的奖牌", "MEDAL OF ZEUS", "全能神ゼウスのメダル"},
     {"所有的DMG +%.1f%%, CRT率 +%.1f%%",
      "ALL DMG +%.1f%%, CRT CHANCE +%.1f%%",
      "全てのDMG +%.1f%%, CRT率 +%.1f%%"},
     {"所有的DMG增加、CRT率增加", "increase all DMG, critical chance", "すべてのDMGとクリティカル率がアップ"},
     {12, 0.2}, 10, 1.32, 4500, "全てのDMG +200% / CRT率 +200%"},
    {{"赌徒的戒指", "GAMBLER'S RING", "ギャンブラーの指輪"},
     {"CRT率 +%.1f%%", "CRT CHANCE +%.1f%%", "CRT率 +%.1f%%"},
     {"CRT率增加", "increase critical chance", "クリティカル率がアップ"},
     {0.1}, 3, 1.15, 2500, "CRT率 +200% / GOLD +200%"},
    {{"黑色皮带", "BLACK BELT", "ブラックベルト"},
     {"CRT DMG +%.1f%%", "CRT DMG +%.1f%%", "CRT DMG +%.1f%%"},
     {"CRT DMG增加", "increase critical DMG", "クリティカルDMGがアップ"},
     {2.5}, 5, 1.12, 2000, "CRT DMG +200% / GOLD +200%"},
    {{"高级皮带", "EXCLUSIVE BELT", "高級ベルト"},
     {"CRT DMG +%.1f%%, CRT率 +%.1f%%",
      "CRT DMG +%.1f%%, CRT CHANCE +%.1f%%",
      "CRT DMG +%.1f%%, CRT率 +%.1f%%"},
     {"CRT DMG增加、CRT率增加", "increase critical DMG, critical chance", "クリティカルDMGとクリティカル率がアップ"},
     {3.5, 0.1}, 8, 1.3, 3000, "CRT DMG +200% / CRT率 +200%"},
    {{"幸运蛋", "LUCKY EGG", "幸運の卵"},
     {"金币 +%.1f%%", "DROP GOLD +%.1f%%", "ドロップゴールド +%.1f%%"},
     {"金币增加", "increase drop gold", "ドロップゴールドがアップ"},
     {5.5}, 4, 1.15, 3500, "ドロップゴールド +200% / GOLD +200%"},
    {{"幸运杯", "LUCKY CUP", "幸運の杯"},
     {"转生钻石奖励 +%.1f%%", "PRESTIGE DIA +%.1f%%", "転生ダイア +%.1f%%"},
     {"转生钻石奖励增加", "increase prestige bonus", "転生ダイアボーナスがアップ"},
     {6.5}, 10, 1.12, 3500, "転生ダイアボーナス +200% / GOLD +200%"},
    {{"伟大手镯", "GREAT BANGLE", "偉大なる腕輪"},
     {"所有的DMG +%.1f%%, CRT DMG +%.1f%%",
      "ALL DMG +%.1f%%, CRT DMG +%.1f%%",
      "全てのDMG +%.1f%%, CRT DMG +%.1f%%"},
     {"所有的DMG增加、CRT DMG增加", "increase all DMG, critical DMG", "すべての攻撃力、クリティカルダメージの攻撃力がアップ"},
     {18, 4.5}, 20, 1.5, 4500, "全てのDMG +200% / CRT DMG +200%"},
    {{"伟大杯", "GREAT CUP", "偉大なる杯"},
     {"金币 +%.1f%%, 转生钻石奖励 +%.1f%%",
      "DROP GOLD +%.1f%%, PRESTIGE DIA +%.1f%%",
      "ドロップゴールド +%.1f%%, 転生ダイア +%.1f%%"},
     {"金币增加、转生钻石奖励增加", "increase drop gold, prestige bonus", "ドロップゴールド、転生ボーナスダイヤがアップ"},
     {7.5, 8.5}, 20, 1.4, 5000, "ゴールド +200% / 転生ダイア +200%"},
}};
// clang-format on

std::string boostIcon(int item) {
    // The pictures count from 01, so item 0 has icon_boost01.png and item 12 has icon_boost13.png.
    return fmt::format("icon_boost{:02}.png", item + 1);
}

// The price is rounded down first and capped afterwards. As the caps in the table are whole
// numbers, the result is whole in either case; the first item, for example, never costs more than
// 1600.
double boostPrice(int item, int level) {
    const BoostItem& boost = boostItems[item];
    // Every item is at its cap by level 99, and far beyond that the product would only overflow.
    return std::min(std::floor(compound(boost.basePrice, boost.growth, std::min(level, 200))),
                    boost.priceCap);
}

// Adds the step once per level instead of multiplying, and the two can differ in the last digits:
// ten times 0.1 adds up to 0.9999999999999999, not 1. Level 3 at a step of 5.5 gives 16.5. A level
// of 0 or less gives 0.
double boostValue(double step, int level) {
    double value = 0;
    for (; level > 0; --level)
        value += step;
    return value;
}

// Each total picks out the items whose first effect (a) or second effect (b) feeds it. With only
// item 2 at level 1, braveDamage is 15.5 and dropGold is 2. An item that raises all damage, such
// as number 5, counts in both the brave and the party total.
BoostTotals boostTotals(const BoostLevels& levels) {
    // Sums of doubles depend on their order, so each is spelt out; the numbers are the items' own, from 1.
    const auto a = [&](int number) {
        return boostValue(boostItems[number - 1].steps[0], levels[number - 1]);
    };
    const auto b = [&](int number) {
        return boostValue(boostItems[number - 1].steps[1], levels[number - 1]);
    };
    // The 5.0 and 600.0 are what remains with every level at 0. A new item has no effect on the
    // totals until it is added to the right sums here.
    return {
        .braveDamage = a(1) + a(2) + a(5) + a(6) + a(12),
        .partyDamage = a(3) + a(4) + a(5) + a(6) + a(12),
        .dropGold = b(2) + a(10) + a(13),
        .criticalChance = b(6) + b(9) + a(7) + 5.0,
        .criticalDamage = b(4) + a(8) + a(9) + b(12) + 600.0,
        .prestigeDia = a(11) + b(13),
    };
}

// The first roll chooses the rarity and the second the item within it, so the two should be
// independent. Any 32-bit values will do, since both are reduced by a remainder. The texts in the
// prize are views of literals and stay valid for the whole run.
GachaPrize drawGacha(std::uint32_t rarityRoll, std::uint32_t itemRoll) {
    const auto pick = [&](std::initializer_list<int> numbers) {
        // The list must not be empty, as its size is the divisor. An item roll of 13 on the four
        // normal prizes leaves 1, which picks number 3 and returns index 2.
        return numbers.begin()[itemRoll % numbers.size()] - 1;
    };
    if (rarityRoll % 100 < 55)
        return {pick({1, 3, 7, 8}), "NORMAL", "gachaBall_red.png"};
    // Values below 55 have already returned, so this covers 55 to 84: 30 in 100 are rare, and the
    // remaining 15 super rare.
    if (rarityRoll % 100 < 85)
        return {pick({2, 4, 5, 9, 10, 11}), "RARE", "gachaBall_silver.png"};
    // Repeating a number gives it more weight. Number 6 fills six of the eight places, so with
    // even rolls it comes up in 11.25% of all draws, and 12 and 13 in about 1.9% each.
    return {pick({6, 6, 6, 6, 6, 6, 12, 13}), "SUPER RARE", "gachaBall_gold.png"};
}

} // namespace vortanel
