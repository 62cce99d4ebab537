/*
 * Plays the final episode's three stories through a scripted reader that taps its way to a named
 * step, then looks at time scale, nodes, sound and saved values. The tests cover fast-forwarding,
 * the timing of credits and rain, the closing music, the prestige offer and the share button on
 * the end card. Waits are chosen to fall just before and just after the moment in question.
 */
#include "tests/story/Reader.h"
#include "tests/support/ShareLink.h"

#include <gmock/gmock.h>

namespace vortanel {
namespace {

TEST(Ending, HoldingTheScreenFastForwardsUntilTheTouchEndsInAnyWay) {
    Reader reader;
    reader.open(finalEpisodeNo, 2);
    reader.readTo("onEpisodeFinalC_38");
    const Vec2 finger{320, 900};
    // The touch ends once where it began and once after being dragged off the left edge; normal
    // speed has to return in both cases.
    for (const Vec2 release : {finger, Vec2{-50, 900}}) {
        reader.down(finger);
        reader.move(release);
        EXPECT_EQ(director().timeScale(), 5);
        reader.up(release);
        EXPECT_EQ(director().timeScale(), 1);
    }

    reader.down(finger);
    // At a time scale of 5 these 7.4 seconds carry the story 37 seconds on.
    reader.wait(37.0 / 5); // Meanwhile the shield is taken from under the finger.
    EXPECT_TRUE(reader.showsText("FINAL STORY"));
    reader.up(finger);
    EXPECT_EQ(director().timeScale(), 1);
}

TEST(Ending, TheCreditsWaitForTheExplosion) {
    for (const auto& [storyNo, lastStep, seconds] :
         {std::tuple{0, "onEpisodeFinalA_24", 12.8}, {1, "onEpisodeFinalB_66", 3.8}}) {
        Reader reader;
        reader.open(finalEpisodeNo, storyNo);
        reader.readTo(lastStep);
        const auto creditsRolling = [&] {
            return std::ranges::count(reader.nodes(), "episode_finalA_text.png", &NodeInfo::name);
        };
        // Looking 0.1 seconds before and after the due time pins the start to a window of 0.2
        // seconds: for 12.8, nothing at 12.7 and one text at 12.9. A count of exactly one also
        // rules out credits started twice.
        reader.wait(seconds - 0.1);
        EXPECT_EQ(creditsRolling(), 0) << lastStep;
        reader.wait(0.2);
        EXPECT_EQ(creditsRolling(), 1) << lastStep;
    }
}

TEST(Ending, TheRainIsSeenFromTheStormOnAndDoesNotPileUp) {
    Reader reader;
    const auto dropsInView = [&] { return reader.findAll("episode_final_rain01.png").size(); };
    reader.open(finalEpisodeNo, 1);
    reader.readTo("onEpisodeFinalB_42");
    EXPECT_FALSE(reader.waitUntil(dropsInView, 4.9));
    reader.readTo("onEpisodeFinalB_65");
    EXPECT_TRUE(reader.waitUntil(dropsInView, 2));
    // 40 a second for 0.6 seconds makes 24 drops, and the limit leaves room for two more.
    EXPECT_LE(reader.story().rainLayer->children().size(), 26) << "40 a second, for 0.6 s at most";
}

TEST(Ending, TheClosingThemeIsTurnedUpOnlyOnTheHighSetting) {
    // Only setting 2 differs from an ordinary episode, where it gives 0.6; settings 1 and 0 give
    // 0.3 and 0 there too.
    for (const auto& [setting, volume] : {std::pair{2, 1.0f}, {1, 0.3f}, {0, 0.0f}}) {
        Reader reader;
        reader.set(keys::bgmVol, setting);
        reader.open(finalEpisodeNo, 2);
        reader.readTo("onEpisodeFinalC_18");
        EXPECT_TRUE(audio().isMusicPlaying());
        EXPECT_FLOAT_EQ(audio().musicVolume(), volume);
    }
}

TEST(Ending, ThePrestigeCanBeDeclinedAndIsPaidOnce) {
    Reader reader;
    reader.set(keys::dia, 500);
    reader.set(keys::getPrestigeLevelDia, 12345);
    reader.set(keys::getPrestigePartyDia, 30);
    reader.set(keys::getPrestigeOrb, 7);
    reader.set(keys::stage, 71);
    reader.set(keys::feverLevel, 9);
    for (const auto& key : keys::partyLevel)
        reader.set(key, 40);
    reader.open(finalEpisodeNo, 0);
    reader.readToEndCard();
    const auto openOffer = [&] {
        reader.tap(Reader::restart);
        reader.wait(0.3);
    };

    openOffer();
    EXPECT_TRUE(reader.showsText("PRESTIGE and start STORY B."));
    // The 12345 due is shown shortened, in thousands.
    EXPECT_TRUE(reader.showsText("12.3"));
    reader.tap("cm_alertBtn_no.png");
    EXPECT_EQ(reader.get(keys::stage), 71);

    openOffer();
    reader.tap(Reader::ok);
    // Tries for a second payment straight after accepting, before the scene has changed.
    openOffer();
    EXPECT_FALSE(reader.find(Reader::ok)) << "offered again while the iris closes";
    // One payment brings 500 to 12875; a second would have made it 25250.
    EXPECT_EQ(reader.get(keys::dia), 500 + 12345 + 30);
    EXPECT_EQ(reader.get(keys::orb), 7);
    EXPECT_EQ(reader.get(keys::prestageTimes), 1);
    // Stage and party levels start afresh, while the fever level is carried over.
    EXPECT_EQ(reader.get(keys::stage), 1);
    EXPECT_EQ(reader.get(keys::swatPartyLevel), 0);
    EXPECT_EQ(reader.get(keys::feverLevel), 9);
}

TEST(Ending, TheCardOffersAShareOnlyWhereThereIsRoom) {
    {
        const test::ShareLink noLink("");
        Reader reader;
        reader.open(finalEpisodeNo, 1);
        reader.readToEndCard();
        reader.takeEvents();
        // Two taps in a row must share one text, not two.
        reader.tap("pause_twBtn.png");
        reader.tap("pause_twBtn.png");
        reader.wait(0.1);
        EXPECT_THAT(reader.takeSharedTexts(), testing::ElementsAre("Cleared STORY B\n#vortanel"));
    }
    // On this shorter screen the share button is left out and the restart button stands at x 320.
    Reader reader({.height = 853});
    reader.open(finalEpisodeNo, 1);
    reader.readToEndCard();
    EXPECT_FALSE(reader.find("pause_twBtn.png"));
    EXPECT_EQ(reader.find(Reader::restart).value().center.x, 320);
}

} // namespace
} // namespace vortanel
