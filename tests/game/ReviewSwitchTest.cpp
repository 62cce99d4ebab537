/*
 * Runs the game against a local server whose answer decides whether a start is counted and whether
 * the player is asked for a review. Each test prepares the saved counter, lets the scene make its
 * request, then compares the counter and the picture of the question.
 */
#include "Classes/app/BuildSettings.h"
#include "Classes/story/EpisodeScene.h"
#include "tests/game/Playing.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace vortanel {
namespace {

constexpr std::string_view request = "alertWin_review_en.png";

TEST(ReviewSwitch, AsksOnTheThirteenthStartThatTheServerAllows) {
    const struct {
        int status;
        const char* body;
        std::string answeredVersion;
        int review, starts;
        bool asks;
        // The counter after the start. 11 becomes 12 without a question, while 12 becomes 13 and
        // 40 becomes 41 with one; a body of 1 or a status of 404 leaves 12 alone. If the saved
        // version is the running one, 12 drops to 1.
        int startsAfter;
    } cases[] = {{200, "0", "", 0, 11, false, 12},
                 {200, "0", "", 0, 12, true, 13},
                 {200, "abc", "", 0, 12, true, 13},
                 {200, "", "", 0, 40, true, 41},
                 {200, "1\n", "", 0, 12, false, 12},
                 {404, "0", "", 0, 12, false, 12},
                 {200, "0", buildSettings().version, 0, 12, false, 1},
                 {200, "0", "1.0.1", 2, 12, true, 13}};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const test::LoopbackServer server(row.status, row.body);
        Playing game({.reviewServer = server.url()});
        game.set(keys::version, row.answeredVersion);
        game.set(keys::review, row.review);
        game.set(keys::bootTimes, row.starts);
        game.start();
        EXPECT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.lastRequest(), "GET /ad/kelm_review.txt HTTP/1.1");
        EXPECT_EQ(game.find(request).has_value(), row.asks);
        EXPECT_EQ(game.get(keys::bootTimes), row.startsAfter);
    }
}

TEST(ReviewSwitch, AnAnswerCutShortChangesNothing) {
    // The first reply stops before the blank line that ends the headers; the second promises 3
    // bytes and sends one. That byte is the 0 which, in a complete reply, would raise 12 to 13 and
    // ask.
    for (const char* cut : {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n",
                            "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n0"}) {
        SCOPED_TRACE(cut);
        const test::LoopbackServer server({cut});
        Playing game({.reviewServer = server.url()});
        game.set(keys::bootTimes, 12);
        game.start();
        EXPECT_EQ(server.requestCount(), 1);
        EXPECT_FALSE(game.find(request));
        EXPECT_EQ(game.get(keys::bootTimes), 12);
    }
}

TEST(ReviewSwitch, TheAnswerToASceneThatHasGoneIsDropped) {
    const test::LoopbackServer server(200, "0");
    Playing game({.reviewServer = server.url()});
    // Stops in the first frame, so that the scene is replaced before the answer is acted on. Were
    // it still applied, the counter would be 1.
    game.enter();
    director().runScene(EpisodeScene::createScene);
    game.wait(2);
    EXPECT_EQ(game.get(keys::bootTimes), 0);
}

} // namespace
} // namespace vortanel
