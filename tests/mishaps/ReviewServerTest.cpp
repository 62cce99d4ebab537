/*
 * Points the game at a review server that hangs and then at one that answers with 32 MiB of zeros,
 * and beats a boss against each. The game must show no window, move on as usual and leave its boot
 * count alone.
 */
#include "Classes/game/GameScene.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackServer.h"
#include "tools/player/Checks.h"
#include "tools/player/SampleSave.h"

#include <gtest/gtest.h>

namespace vortanel::test {
namespace {

TEST(ReviewServer, OneThatHangsOrFloodsNeitherHoldsTheGameUpNorAsksForAReview) {
    const LoopbackServer hanging(LoopbackServer::hang, ""), flooding(200, std::string(32 << 20, '0'));
    for (const LoopbackServer* server : {&hanging, &flooding}) {
        Player game({.reviewServer = server->url()});
        SampleSave{.stage = 2, .wave = 10, .strength = 5}.writeTo(store());
        game.set(keys::bootTimes, 50);
        game.launchInto<GameScene>();
        // The request has to have arrived first, or the checks below would pass without the server
        // mattering.
        ASSERT_TRUE(eventually([&] { return server->requestCount() == 1; }));

        game.wait(5);
        EXPECT_FALSE(game.hasWindow());
        EXPECT_TRUE(game.waitUntil([&] { return !game.scene<GameScene>(); })) << "the boss was not beaten";
        EXPECT_NO_THROW(checkWayOn(game));
        EXPECT_EQ(game.get(keys::bootTimes), 50);
    }
}

} // namespace
} // namespace vortanel::test
