/*
 * Shows the review alert once for each answer, in a fresh game each time, and checks what is
 * saved, which link opens and what reward is asked for and paid.
 */
#include "Classes/app/BuildSettings.h"
#include "tests/game/Browsing.h"

namespace vortanel {
namespace {

TEST(Review, EachAnswerIsRememberedAndOnlyAReviewIsRewarded) {
    const std::string usualLink = std::exchange(buildSettings().storeLink, "store");
    // Beside each answer stand whether it settles the matter, which saves 2 and the build's
    // version, and whether it opens the store and pays 100 orbs.
    const std::tuple<const char*, bool, bool> answers[] = {
        {"Review this App", true, true}, {"Remaind me later", false, false}, {"No, Thanks", true, false}};
    for (const auto& [answer, settles, reviews] : answers) {
        SCOPED_TRACE(answer);
        Browsing game;
        game.set(keys::bootTimes, 13);
        game.start().onAlertReview();
        game.wait(0.3);
        game.tap(answer);
        game.wait(5);
        EXPECT_EQ(game.get(keys::bootTimes), 0);
        EXPECT_EQ(game.get(keys::review), settles ? 2 : 0);
        EXPECT_EQ(game.get(keys::version), settles ? buildSettings().version : "");
        EXPECT_EQ(game.count(engine::EventKind::Link, "store"), reviews);
        EXPECT_EQ(game.findAll("GET Reward").size(), reviews);
        EXPECT_EQ(game.get(keys::orb), reviews ? 100 : 0);
    }
    buildSettings().storeLink = usualLink;
}

} // namespace
} // namespace vortanel
