/*
 * Pins the economy's damage, price, skill, prestige, boost and gacha functions to literal results,
 * with no scene or save set up. The values are compared with EXPECT_EQ, so a change in rounding or
 * in the order of operations fails here even if the amounts a player sees stay the same. The
 * tables are read by position, which makes the numbering of members and boosts part of what is
 * checked.
 */
#include "Classes/game/economy/Formulas.h"
#include "Classes/game/Members.h"
#include "Classes/game/economy/Boosts.h"

#include <gmock/gmock.h>

#include <map>

namespace vortanel {
namespace {

TEST(Formulas, TheHeroGainsAtLeastThreeALevel) {
    // Up to level 6 the base grows by 3. Level 7 is the first where 8.69 % is worth more: 35 *
    // 1.0869 is 38.04 against 38.
    for (int level = 1; const double base : {20., 23., 26., 29., 32., 35., 35 * 1.0869})
        EXPECT_EQ(heroDamage(level++, 0), 2 * base);
    // The argument is a damage, not a level: 8.69 % of 20 is 1.74, so the least gain of 3 applies,
    // while 40 gives 3.48.
    EXPECT_EQ(heroDamageGain(20), 3);
    EXPECT_EQ(heroDamageGain(40), 40 * 1.0869 - 40);
}

// A power function, or another order of the factors, is off in the last bits at these levels.
TEST(Formulas, HighLevelsAreExactToTheLastBit) {
    EXPECT_EQ(heroDamage(1200, 37.5), 0x1.183a2b6dcbd01p+150);
    EXPECT_EQ(heroPrice(1200), 0x1.d6dd13e3934e4p+155);
    const std::pair<double, double> damageAndPrice[partySize] = {
        {0x1.cd43994dbc38bp+115, 0x1.b0d84e57814e5p+114}, {0x1.29e653023439cp+119, 0x1.b8dc4fcae7427p+117},
        {0x1.d478a7b2f329fp+121, 0x1.2c9636676f217p+120}, {0x1.4a5513c9ab766p+126, 0x1.77bbc4014aeaep+124},
        {0x1.fac2842ca7091p+129, 0x1.d5aab5019da49p+127}, {0x1.d538d932d38d1p+135, 0x1.505995a07d8ffp+133},
        {0x1.a7db9a3329997p+141, 0x1.ddc511a10f71fp+138}, {0x1.01c05a4f8b762p+146, 0x1.f5a885b5e9d11p+142},
        {0x1.89c96d87bfbafp+148, 0x1.5765a4abc319ap+145}, {0x1.7990c44a85489p+156, 0x1.7b16fd9ceb619p+153},
        {0x1.47bf7180b0240p+165, 0x1.004bb28a3e863p+162}, {0x1.aac14674e55b3p+172, 0x1.4db7e5ceac136p+170},
        {0x1.6625a3f92a5b9p+188, 0x1.975efc06c90d2p+185}, {0x1.294a3e9c53a86p+197, 0x1.dd634f57f39acp+193}};
    for (int member = 0; member < partySize; ++member)
        EXPECT_EQ(std::pair(memberDamage(member, 800, 5.5), memberPrice(member, 800)), damageAndPrice[member])
            << member;
    // About 59.8999, not the 59.9 that 20 + 133 * 0.3 comes to. The rounding gathered in float is
    // part of the expected value, so a single multiplication would fail.
    EXPECT_EQ(timedSkillSeconds(lastTimedSkillLevel, feverSecondsStep), 0x1.df32fep+5f);
    EXPECT_EQ(timedSkillSeconds(lastTimedSkillLevel, swatSecondsStep), 0x1.24ccf2p+6f);
}

TEST(Formulas, SkillPricesAreWholeNumbers) {
    EXPECT_EQ(lightningPrice(1), 750);
    // 750 * 1.5 * 1.5 is 1687.5, and the fraction is dropped.
    EXPECT_EQ(lightningPrice(3), 1687);
    EXPECT_EQ(timedSkillPrice(1), 965);
    EXPECT_EQ(timedSkillPrice(2), 1862);
    EXPECT_EQ(lightningDamagePercent(11), 2600);
}

TEST(Formulas, PrestigeCountsEveryMemberButTheSummoner) {
    std::array<int, partySize> levels;
    levels.fill(10);
    levels[Warrior] = 12;
    levels[Summoner] = 500;
    const auto rewardWith = [&](double bonusPercent) {
        const PrestigeReward reward = prestigeReward(100, 10, levels, bonusPercent);
        return std::tuple(reward.levelDia, reward.partyDia, reward.orb);
    };
    // Thirteen members at ten levels bring 8 DIA each, 104 in all; the Warrior's two further
    // levels add nothing. The bonus below raises both DIA parts (410 * 1.065 = 436.65) but not the
    // orbs.
    EXPECT_EQ(rewardWith(0), std::tuple(410.f, 104.f, 50));
    EXPECT_EQ(rewardWith(6.5), std::tuple(436.65f, 110.76f, 50));
}

TEST(Boosts, PricesGrowToTheirCaps) {
    const struct {
        std::array<double, 4> atLevels0To2And10;
        double cap;
        // The first level at which the price is the cap; one level earlier it must still be lower.
        int cappedFrom;
    } prices[boostCount] = {
        {{5, 5, 5, 8}, 1600, 99},     {{6, 6, 7, 24}, 2000, 42},    {{5, 5, 5, 11}, 2600, 73},
        {{6, 7, 8, 31}, 3500, 39},    {{7, 8, 9, 36}, 3750, 38},    {{10, 13, 17, 160}, 4500, 23},
        {{3, 3, 3, 12}, 2500, 49},    {{5, 5, 6, 15}, 2000, 53},    {{8, 10, 13, 110}, 3000, 23},
        {{4, 4, 5, 16}, 3500, 49},    {{10, 11, 12, 31}, 3500, 52}, {{20, 30, 45, 1153}, 4500, 14},
        {{20, 28, 39, 578}, 5000, 17}};
    for (int item = 0; const auto& [atLevels, cap, cappedFrom] : prices) {
        SCOPED_TRACE(item);
        EXPECT_THAT(
            (std::array{boostPrice(item, 0), boostPrice(item, 1), boostPrice(item, 2), boostPrice(item, 10)}),
            testing::ElementsAreArray(atLevels));
        EXPECT_LT(boostPrice(item, cappedFrom - 1), cap);
        EXPECT_EQ(boostPrice(item, cappedFrom), cap);
        // Unchecked growth would be far beyond a double at this level, so the cap has to hold
        // there too.
        EXPECT_EQ(boostPrice(item++, 100'000), cap);
    }
    // 20 * 1.5^13 is 3892.4, rounded down; one level more would be 5838 and is cut to 4500.
    EXPECT_EQ(boostPrice(11, 13), 3892);
}

TEST(Boosts, EveryEffectGoesIntoItsOwnTotal) {
    const auto totalsOf = [](const BoostLevels& levels) {
        const auto [brave, party, gold, chance, critical, dia] = boostTotals(levels);
        return std::array{brave, party, gold, chance, critical, dia};
    };
    EXPECT_THAT(totalsOf({}), testing::ElementsAre(0, 0, 0, 5, 600, 0));
    // Different levels for all items, so that an effect read from the wrong item shifts a total.
    EXPECT_THAT(totalsOf({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}),
                testing::ElementsAre(1026, 884.5, 306.5, 11.8, 817.5, 332));
}

TEST(Boosts, TheGachaKeepsItsOdds) {
    std::array<int, boostCount> draws{};
    std::map<std::string, int> balls;
    for (std::uint32_t rarity = 100; rarity < 200; ++rarity)
        for (std::uint32_t item = 0; item < 24; ++item) {
            // The rolls start at 100, so this also covers values that must first be brought into
            // range.
            const GachaPrize prize = drawGacha(rarity, item);
            ++draws.at(prize.item);
            ++balls[std::string(prize.rarity) + ' ' + std::string(prize.ballPicture)];
        }
    // Out of 2400: 13.75 %, 5 %, 11.25 % and 1.875 %.
    EXPECT_THAT(draws, testing::ElementsAre(330, 120, 330, 120, 120, 270, 330, 330, 120, 120, 120, 45, 45));
    EXPECT_EQ(balls, (decltype(balls){{"NORMAL gachaBall_red.png", 55 * 24},
                                      {"RARE gachaBall_silver.png", 30 * 24},
                                      {"SUPER RARE gachaBall_gold.png", 15 * 24}}));
}

} // namespace
} // namespace vortanel
