/*
 * Checks the formulas of the fight as plain functions, with no game running: hit points, gold,
 * critical hits, attack pace, titles, stage counts and bosses. Inputs and expected results stand
 * in tables or single lines, mostly worked out by hand. Many comparisons are exact, so the mix of
 * single and double precision and the order of the arithmetic are part of what is tested.
 */
#include "Classes/game/battle/Rules.h"

#include "Classes/game/Members.h"
#include "Classes/game/Stages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace vortanel {
namespace {

TEST(Rules, HitPointsGrowByRepeatedSinglePrecisionSteps) {
    EXPECT_EQ(monsterHitPoints(1, 1, 0), 180);
    EXPECT_EQ(monsterHitPoints(1, 2, 0), 192.60000944137573);
    // Stage 2, wave 10 is 10 + 9 = 19 steps of 1.07 above the first wave. Another way of
    // multiplying could change the last digits.
    EXPECT_EQ(monsterHitPoints(2, 10, 0), 650.9755626193547);
    EXPECT_EQ(monsterHitPoints(1, 2, 1), 3600 * 1.0950000286102295);
    EXPECT_EQ(monsterHitPoints(1, 2, 2), 18000 * 1.149999976158142);
    // A story without figures of its own falls back to those of story 0.
    EXPECT_EQ(monsterHitPoints(1, 2, 7), monsterHitPoints(1, 2, 0));
}

TEST(Rules, EachBandHasItsToughnessAndPayFromItsFirstStageToItsLast) {
    // Divides the plain growth away, so that only the factor of the band is left. The first wave
    // of a stage is (stage - 1) * 10 steps up.
    const auto toughness = [](int stage, int story) {
        const double base = story == 2 ? 18000 * std::pow(double{1.15f}, (stage - 1) * 10)
                                       : 180 * std::pow(double{1.07f}, (stage - 1) * 10);
        return monsterHitPoints(stage, 1, story) / base;
    };
    // The gold of a kill of a monster of a billion hit points, worked out by hand.
    const struct {
        int first, last;
        // Gold is a billion / 80 / toughness, rounded down: 12,500,000 / 1.1 gives 11,363,636.
        // From stage 38 on a further cut applies: 12,500,000 / 13 is 961,538, and the row has 0.8
        // of that, 769,230.
        double toughness, inStoryC, gold;
    } bands[] = {{2, 2, 1, 1, 12'500'000},      {3, 5, 1.1, 1.1, 11'363'636},  {6, 9, 1.25, 1.25, 10'000'000},
                 {10, 13, 1.6, 1.6, 7'812'500}, {14, 18, 2.2, 2.2, 5'681'818}, {19, 23, 3.5, 3.5, 3'571'428},
                 {24, 28, 5, 5, 2'500'000},     {29, 32, 7, 7, 1'785'714},     {33, 37, 9, 9, 1'250'000},
                 {38, 38, 10, 10, 1'062'500},   {39, 54, 13, 11, 769'230},     {55, 69, 15.5, 14, 604'838},
                 {70, 70, 22, 22, 369'318},     {71, 200, 1, 1, 12'500'000}};
    for (const auto& band : bands)
        for (const int stage : {band.first, (band.first + band.last) / 2, band.last}) {
            SCOPED_TRACE(stage);
            // Only near, because std::pow and repeated multiplication differ in the last digits.
            EXPECT_NEAR(toughness(stage, 0), band.toughness, 1e-9);
            EXPECT_NEAR(toughness(stage, 2), band.inStoryC, 1e-9);
            EXPECT_EQ(killGold({stage, 0, 1e9}, 0), band.gold);
        }
    // Guards the table itself: a gap or an overlap between two rows would leave stages untested or
    // tested against the wrong row.
    for (std::size_t band = 1; band < std::size(bands); ++band)
        EXPECT_EQ(bands[band].first, bands[band - 1].last + 1) << "every stage from the second is in a band";
}

TEST(Rules, KillGold) {
    // 1000 / 80 is 12.5, and the fraction is dropped.
    EXPECT_EQ(killGold({2, 0, 1000}, 0), 12);
    EXPECT_EQ(killGold({2, 0, 1000}, 50), 18);
    // 32 / 80 is 0.4; a kill pays at least 3.
    EXPECT_EQ(killGold({2, 0, 32}, 0), 3);
    EXPECT_EQ(killGold({2, 1, 8000}, 0), 69) << "0.7 in single precision is a little less than 0.7";
    EXPECT_EQ(killGold({2, 2, 8000}, 0), 30);
    EXPECT_EQ(killGold({1, 2, 8000}, 0), 100) << "the first stage has no story factor";
    EXPECT_EQ(killGold({71, 2, 8000}, 0), 100);
}

TEST(Rules, AKillInAFeverPaysFiveFold) {
    // The kill is rounded down before it is multiplied: 12 * 5 is 60, whereas 12.5 * 5 would give
    // 62.
    EXPECT_EQ(feverKillGold({2, 0, 1000}, 0), 60);
    EXPECT_EQ(feverKillGold({2, 0, 32}, 0), 15) << "five times the least a kill pays";
}

TEST(Rules, FeverGoldKeepsItsFraction) {
    // Spelled out in steps because the comparison is exact and a shortened formula could differ in
    // the last digit. Stage 50 has the toughness 13 and the pay cut 0.8.
    EXPECT_EQ(feverTapGold({50, 0, 2e6}, 0), 2e6 / 13 * 0.8 / 2000 * 100 / 100);
    // 5000 / 2000 is 2.5, and a bonus of 100 percent doubles it.
    EXPECT_EQ(feverTapGold({2, 0, 5000}, 100), 5);
    // Outside the bands a hit pays a flat 1, even against a billion hit points.
    for (const int stage : {1, 71})
        EXPECT_EQ(feverTapGold({stage, 0, 1e9}, 0), 1);
}

TEST(Rules, ATapIsCriticalWhenItsRollIsUnderTheChanceAndAFeverAddsFifteen) {
    const struct {
        // Only the last two digits count, so 104 is a roll of 4. The limit itself is a miss: with
        // a chance of 5 in a fever, 19 is under 20 and 20 is not.
        std::uint32_t roll;
        double chancePercent;
        bool fever, critical;
    } taps[] = {{4, 5, false, true},  {5, 5, false, false},   {104, 5, false, true}, {19, 5, true, true},
                {20, 5, true, false}, {99, 100, false, true}, {0, -15, true, false}, {14, 0, true, true},
                {0, 0, false, false}, {7, 7.5, false, true}};
    for (const auto& tap : taps)
        EXPECT_EQ(isCritical(tap.roll, tap.chancePercent, tap.fever), tap.critical)
            << tap.roll << " against " << tap.chancePercent << (tap.fever ? " in a fever" : "");
}

TEST(Rules, TheCriticalFactorIsInSinglePrecision) {
    // The percentage comes on top of the normal hit: 1 + 600 / 100 is 7.
    EXPECT_EQ(criticalFactor(600), 7);
    EXPECT_EQ(criticalFactor(0), 1);
    EXPECT_EQ(criticalFactor(610), 7.1f);
    EXPECT_NE(double{criticalFactor(610)}, 7.1);
}

TEST(Rules, AFeverQuickensThePartyToAboutTwoThirdsOfItsPace) {
    const struct {
        Member member;
        // In a fever the interval is multiplied by 0.65: 2.032 s become 1.3208 s.
        float seconds, inFever;
    } paces[] = {{Warrior, 2.032f, 1.3208f}, {Summoner, 15.03f, 9.7695f}, {Swat, 0.2f, 0.13f}};
    for (const auto& pace : paces) {
        SCOPED_TRACE(pace.member);
        EXPECT_EQ(attackInterval(pace.member, false), pace.seconds);
        EXPECT_FLOAT_EQ(attackInterval(pace.member, true), pace.inFever);
    }
}

TEST(Rules, MembersWhoStrikeAtRandomShareTheirDamageOverTheirBlows) {
    const struct {
        Member member;
        // The damage of 60 divided by the blows of a turn: the Ninja's three deal 20 each. The
        // Warrior, with one blow, keeps it whole.
        double perHit;
    } shares[] = {{Warrior, 60},  {Dwarf, 30},     {Ninja, 20},
                  {TimeMage, 15}, {FairyKing, 15}, {UltimateKnight, 12}};
    for (const auto& share : shares)
        EXPECT_EQ(damagePerHit(share.member, 60), share.perHit) << members[share.member].name.en;
}

TEST(Rules, Titles) {
    // The number after the slash is the last stage of the same scenery. Stage 71 reuses the first
    // scenery's 02 and so shows a total below its own number.
    EXPECT_EQ(stageTitle(1), "STATE OF KANSAS | STAGE 01/02");
    EXPECT_EQ(stageTitle(38), "C.D.C. -B20F- | STAGE 38/38");
    EXPECT_EQ(stageTitle(39), "WASHINGTON D.C. | STAGE 39/54");
    EXPECT_EQ(stageTitle(70), "OVAL OFFICE | STAGE 70/70");
    EXPECT_EQ(stageTitle(71), "NEWYORK | STAGE 71/02");
    EXPECT_EQ(waveTitle(3, 4), "WAVE_04/10");
    EXPECT_EQ(waveTitle(69, 10), "WAVE_10/10");
    EXPECT_EQ(waveTitle(70, 1), "WAVE_01/??");
    EXPECT_EQ(waveTitle(70, 3), "WAVE_03/??");
    EXPECT_EQ(waveTitle(71, 1), "WAVE_01/10");
}

// The best stage counts each story before as the seventy stages it has; a story the game does not know is the
// first.
TEST(Rules, TheOverallStageCountsTheStoriesBefore) {
    const struct {
        // Each story before adds 70: stage 5 of story 2 is 2 * 70 + 5 = 145. Stage 71 is not
        // capped and gives 211.
        int stage, story, overall;
    } stages[] = {{1, 0, 1}, {70, 0, 70}, {1, 1, 71}, {70, 1, 140}, {5, 2, 145}, {71, 2, 211}, {3, 7, 3}};
    for (const auto& [stage, story, overall] : stages)
        EXPECT_EQ(overallStage(stage, story), overall) << stage << " of story " << story;
}

TEST(Rules, OnlyAStageWithABossHasABossToFight) {
    EXPECT_EQ(bossAt(69).stage, 69);
    // bossOn answers with a null pointer where bossAt throws, so it suits callers that only want
    // to ask.
    EXPECT_EQ(bossOn(3), nullptr);
    EXPECT_THAT([] { bossAt(3); }, testing::ThrowsMessage<std::logic_error>("stage 3 has no boss"));
    EXPECT_THAT([] { bossAt(71); }, testing::ThrowsMessage<std::logic_error>("stage 71 has no boss"));
}

} // namespace
} // namespace vortanel
