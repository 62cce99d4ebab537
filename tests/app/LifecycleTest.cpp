/*
 * Checks what hangs on time and language: the credit for time away, the splash screen's timetable,
 * the notification set on leaving, and the choice of text. The first test works on a bare Store.
 * The others drive a whole game through a Runner, which sets stored values, moves the game's time
 * on and shows its scene, nodes and events.
 */
#include "Classes/app/Keys.h"
#include "Classes/app/Localize.h"
#include "Classes/app/TimeAway.h"
#include "engine/core/Assets.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "tools/driver/Runner.h"

#include <gmock/gmock.h>

namespace vortanel {
namespace {

using Meters = std::array<int, 4>;
constexpr std::array meterKeys{keys::chargedCoinTime, keys::skillATime, keys::skillBTime, keys::skillCTime};

TEST(TimeAway, FillsEachMeterUpToItsCap) {
    // The room left differs, so 100 seconds show both outcomes: 3550 stops at 3600, 100 at 180 and
    // 300 at 360, while 1000 has room and becomes 1100.
    constexpr Meters before{3550, 100, 1000, 300}, full{3600, 180, 1800, 360};
    // The span from -most to most does not fit in 64 bits, so the two absurd cases catch a plain
    // subtraction that overflows. Likewise 1LL << 32 would be 0 if cut to 32 bits, and would
    // credit nothing.
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    const struct {
        const char* what;
        int firstBoot;
        std::int64_t saved, now;
        Meters after;
    } cases[] = {
        {"a hundred seconds", 1, 5000, 5100, {3600, 180, 1100, 360}},
        {"before the first main scene", 0, 5000, 5100, before},
        {"clock moved back", 1, 5100, 5000, before},
        {"across the year 2038", 1, 2'147'483'640, 2'147'483'650, {3560, 110, 1010, 310}},
        {"more than an int holds", 1, 0, 1LL << 32, full},
        {"absurd past", 1, -most, most, full},
        {"absurd future", 1, most, -most, before},
    };
    for (const auto& [what, firstBoot, saved, now, after] : cases) {
        engine::Store store;
        store.set(keys::firstBoot, firstBoot);
        store.set(keys::saveTime, saved);
        for (std::size_t i = 0; i < meterKeys.size(); ++i)
            store.set(meterKeys[i], before[i]);
        creditTimeAway(store, now);
        for (std::size_t i = 0; i < meterKeys.size(); ++i)
            EXPECT_EQ(store.get(meterKeys[i]), after[i]) << what << ": " << meterKeys[i].name;
    }
}

TEST(Splash, FadesInAndOutThenOpensTheStoryOrTheGame) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "EpisodeScene"}, {1, 1, "EpisodeScene"}, {1, 0, "GameScene"}, {1, 2, "GameScene"}};
    for (const auto& [firstBoot, episodePlay, next] : cases) {
        Runner game;
        game.set(keys::firstBoot, firstBoot);
        game.set(keys::episodePlay, episodePlay);
        game.launch();
        // Times count from the launch. The opacity is still 0 at 1 s, half of 255 a quarter of a
        // second later, and 0 again at 6.95 s; the next scene must be there 0.1 s after that.
        for (const auto& [time, opacity] : {std::pair{1.0, 0}, {1.25, 127}, {5.5, 255}, {6.95, 0}}) {
            game.wait(time - game.time());
            EXPECT_NEAR(game.nodes().at(0).opacity, opacity, 2) << time;
        }
        EXPECT_EQ(game.sceneName(), "SplashScene");
        game.wait(0.1);
        EXPECT_EQ(game.sceneName(), next);
    }
}

// The driver gets ready for the title's fade in the game's first frame, which uploads the title, and the
// rehearsal leaves no mark there or in the black second after it.
TEST(Splash, RehearsesTheFadeInTheFirstFrameUnderBlack) {
    Runner game;
    game.launch();
    engine::Renderer& renderer = game.renderer();
    const auto isBlack = [&] {
        return std::ranges::all_of(renderer.readPixels().pixels, [](engine::Pixel pixel) {
            return pixel == engine::Pixel{0, 0, 0, 255};
        });
    };
    // This frame has to upload the title's texture and still come out black, which the two
    // assertions below check together.
    engine::director().draw(renderer);
    const engine::Picture& title = engine::assets().picture("splash.png");
    ASSERT_TRUE(renderer.textures().holds(title));
    ASSERT_TRUE(isBlack());
    int drawsOfTitle = 0;
    // Stops short of 1 s, when the title's fade begins.
    while (game.time() < 0.95) {
        game.wait(engine::Director::frameSeconds);
        // Batches are told by their texture, so this counts what would draw the title even where
        // the screen stays black. The recorded batches are then submitted and the screen is read
        // back.
        drawsOfTitle += static_cast<int>(std::ranges::count_if(
            renderer.record(engine::director().scene().get(), engine::director().winSize()).batches,
            [&](const auto& batch) { return batch.state.texture == title.placement.texture; }));
        renderer.submit();
        renderer.textures().prepare([] { return engine::assets().takePreload(); });
        ASSERT_TRUE(isBlack()) << game.time();
    }
    EXPECT_EQ(drawsOfTitle, 0);
}

TEST(Lifecycle, LeavingSchedulesTheFeverNotificationAndReturningCancelsIt) {
    using Args = std::vector<engine::EventArg>;
    const std::string text = "FEVER METER WAS MAX!!";
    // The meter is full at 1800, so the delay is 1800 less the charge: 1799 gives 1 second and 300
    // gives 1500. With a full meter or notifications switched off, only the cancelling {1}
    // remains.
    const std::tuple<int, int, std::vector<Args>> cases[] = {
        {1799, 0, {{text, 1, 1}, {1}}}, {300, 0, {{text, 1500, 1}, {1}}}, {1800, 0, {{1}}}, {300, 1, {{1}}}};
    for (const auto& [charge, switchedOff, expected] : cases) {
        Runner game;
        game.set(keys::skillBTime, charge);
        game.set(keys::notification, switchedOff);
        game.launch();
        game.background();
        // Longer than the whole splash, so a game that ran on while away would be in another scene
        // by the check below.
        game.wait(10);
        game.foreground(0);
        std::vector<Args> calls;
        for (const auto& event : game.takeEvents())
            calls.push_back(event.args);
        EXPECT_EQ(calls, expected) << charge;
        EXPECT_EQ(game.sceneName(), "SplashScene") << "the game stands still while away";
    }
}

TEST(Lifecycle, TimeAwayCountsFromWhenTheGameWasLastSeen) {
    const engine::TemporaryFolder save;
    {
        // The block ends this game before the second one opens the same folder.
        Runner game({.dataDirectory = save.path(), .startTime = 1000});
        game.launch();
        game.set(keys::firstBoot, 1);
        // The game is last seen at 1005, and the 20 seconds in the background do not move that.
        // From 1005 to 1105 is the 100 expected below; counting from 1025 would give 80.
        game.wait(5);
        game.background();
        game.wait(20); // Closed while minimised.
    }
    Runner game({.dataDirectory = save.path(), .startTime = 1105});
    game.launch();
    EXPECT_EQ(game.get(keys::skillBTime), 100);
    // These 50 seconds come on top of the 100 already credited at launch.
    game.foreground(50);
    EXPECT_EQ(game.get(keys::skillBTime), 150);
}

TEST(Localize, PicksTheTextOfTheLanguage) {
    using enum engine::Language;
    for (const auto& [language, text] : {std::pair{Chinese, "zh"}, {English, "en"}, {Japanese, "ja"}}) {
        // Not used by name, but localize() takes the language of the running game, so this one has
        // to live through the check.
        const Runner game({.language = language});
        EXPECT_EQ(Localize::localize("zh", "en", "ja"), text);
    }
}

} // namespace
} // namespace vortanel
