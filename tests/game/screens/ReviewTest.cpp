#include "Classes/app/BuildSettings.h"
#include "tests/game/Browsing.h"
#include "tests/support/LoopbackServer.h"

namespace vortanel {
namespace {

TEST(Review, IsAskedForOnlyWithTheServersLeaveAndAfterTwelveStarts) {
    const struct {
        int status;
        const char* body;
        int starts;
        std::string answeredVersion;
        bool asks;
        int startsAfter;
    } cases[] = {{200, "0", 11, "", false, 12},     {200, "0", 12, "", true, 13},
                 {200, "abc", 12, "0.9", true, 13}, {200, "1", 12, "", false, 12},
                 {404, "0", 12, "", false, 12},     {200, "0", 12, buildSettings().version, false, 1}};
    for (int index = 0; const auto& [status, body, starts, answeredVersion, asks, startsAfter] : cases) {
        SCOPED_TRACE(index++);
        const test::LoopbackServer server(status, body);
        Browsing game({.reviewServer = server.url()});
        game.set(keys::bootTimes, starts);
        game.set(keys::version, answeredVersion);
        game.set(keys::review, answeredVersion.empty() ? 0 : 2);
        game.start();
        EXPECT_EQ(server.lastRequest(), "GET /ad/kelm_review.txt HTTP/1.1");
        EXPECT_EQ(game.find("alertWin_review_en.png").has_value(), asks);
        EXPECT_EQ(game.get(keys::bootTimes), startsAfter);
    }
}

TEST(Review, EachAnswerIsRememberedAndOnlyAReviewIsRewarded) {
    const std::string usualLink = std::exchange(buildSettings().storeLink, "store");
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
