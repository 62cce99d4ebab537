#include "Classes/game/battle/Rules.h"

#include "Classes/game/Stages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vortanel {
namespace {

TEST(Rules, HitPointsGrowByRepeatedSinglePrecisionSteps) {
    EXPECT_EQ(monsterHitPoints(1, 1, 0), 180);
    EXPECT_EQ(monsterHitPoints(1, 2, 0), 192.60000944137573);
    EXPECT_EQ(monsterHitPoints(2, 10, 0), 650.9755626193547);
    EXPECT_EQ(monsterHitPoints(1, 2, 1), 3600 * 1.0950000286102295);
    EXPECT_EQ(monsterHitPoints(1, 2, 2), 18000 * 1.149999976158142);
    EXPECT_EQ(monsterHitPoints(1, 2, 7), monsterHitPoints(1, 2, 0));
}

TEST(Rules, EachBandHasItsToughnessAndPayFromItsFirstStageToItsLast) {
    const struct {
        int first, last;
        double toughness, inStoryC, pay;
    } bands[] = {{2, 2, 1, 1, 1},        {3, 5, 1.1, 1.1, 1},   {6, 9, 1.25, 1.25, 1},
                 {10, 13, 1.6, 1.6, 1},  {14, 18, 2.2, 2.2, 1}, {19, 23, 3.5, 3.5, 1},
                 {24, 28, 5, 5, 1},      {29, 32, 7, 7, 1},     {33, 37, 9, 9, 0.9},
                 {38, 38, 10, 10, 0.85}, {39, 54, 13, 11, 0.8}, {55, 69, 15.5, 14, 0.75},
                 {70, 70, 22, 22, 0.65}, {71, 200, 1, 1, 1}};
    for (const auto& band : bands)
        for (const int stage : {band.first, band.last}) {
            SCOPED_TRACE(stage);
            const int steps = (stage - 1) * 10;
            EXPECT_NEAR(monsterHitPoints(stage, 1, 0) / (180 * std::pow(double{1.07f}, steps)),
                        band.toughness, 1e-9);
            EXPECT_NEAR(monsterHitPoints(stage, 1, 2) / (18000 * std::pow(double{1.15f}, steps)),
                        band.inStoryC, 1e-9);
            EXPECT_EQ(killGold({stage, 0, 1e9}, 0),
                      std::floor(1e9 / band.toughness * band.pay / 80 * 100 / 100));
        }
}

TEST(Rules, KillGold) {
    EXPECT_EQ(killGold({2, 0, 1000}, 0), 12);
    EXPECT_EQ(killGold({2, 0, 1000}, 50), 18);
    EXPECT_EQ(killGold({2, 0, 32}, 0), 3);
    EXPECT_EQ(killGold({2, 1, 8000}, 0), 69) << "0.7 in single precision is a little less than 0.7";
    EXPECT_EQ(killGold({2, 2, 8000}, 0), 30);
    EXPECT_EQ(killGold({1, 2, 8000}, 0), 100) << "the first stage has no story factor";
    EXPECT_EQ(killGold({71, 2, 8000}, 0), 100);
}

TEST(Rules, FeverGoldKeepsItsFraction) {
    EXPECT_EQ(feverTapGold({50, 0, 2e6}, 0), 2e6 / 13 * 0.8 / 2000 * 100 / 100);
    EXPECT_EQ(feverTapGold({2, 0, 5000}, 100), 5);
    for (const int stage : {1, 71})
        EXPECT_EQ(feverTapGold({stage, 0, 1e9}, 0), 1);
}

TEST(Rules, Titles) {
    EXPECT_EQ(stageTitle(1), "STATE OF KANSAS | STAGE 01/02");
    EXPECT_EQ(stageTitle(38), "C.D.C. -B20F- | STAGE 38/38");
    EXPECT_EQ(stageTitle(39), "WASHINGTON D.C. | STAGE 39/54");
    EXPECT_EQ(stageTitle(71), "NEWYORK | STAGE 71/02");
    EXPECT_EQ(waveTitle(69, 10), "WAVE_10/10");
    EXPECT_EQ(waveTitle(70, 1), "WAVE_01/??");
}

} // namespace
} // namespace vortanel
