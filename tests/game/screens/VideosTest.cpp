/*
 * Plays rewarded videos with the tests standing in for the video service: they report through the
 * native callbacks whether a video can be shown and when it is complete. The scene looks for one
 * at intervals and lights the shop's two buttons, a press asks the host to show it, and the result
 * brings the reward and the music back. The fixture starts each test in the shop, where no video
 * has been reported yet.
 */
#include "engine/core/Log.h"
#include "host/desktop/DesktopHost.h"
#include "tests/game/Browsing.h"

namespace vortanel {
namespace {

struct Videos : testing::Test {
    void makeAvailable() {
        // The report alone lights nothing: the scene notices it at its next look, three seconds
        // away at most, which the four seconds here allow for.
        nativeMioCallbackCanShow(1);
        ASSERT_TRUE(game.waitUntil([this] { return litButtons() == 2; }, 4));
    }
    // Counts the picture that a lit button wears, whatever its name suggests. A grey button does
    // not have it.
    std::size_t litButtons() const { return game.findAll("cm_btn_none.png").size(); }
    int videosShown() const { return game.count(engine::EventKind::Host, "showUnityAds"); }
    bool areSkillsFull() const {
        return game.get(keys::skillATime) == 180 && game.get(keys::skillBTime) == 1800 &&
               game.get(keys::skillCTime) == 360;
    }

    // The game must stay above the scene, which is a reference obtained from it.
    Browsing game;
    GameScene& scene = game.startAt(Browsing::Tab::Shop);
};

TEST_F(Videos, AGreyButtonDoesNothing) {
    game.wait(10);
    EXPECT_EQ(litButtons(), 0);
    game.press(scene.videoOrbBtn);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(videosShown(), 0);
    // A completion that no press asked for must pay nothing and open no window.
    nativeMioCallbackComplete(1);
    game.wait(1);
    EXPECT_EQ(game.get(keys::orb), 0);
    EXPECT_FALSE(game.find(game.ok));
}

TEST_F(Videos, StayGreyWhileOneIsShownUntilAfterItsResult) {
    game.wait(5);
    nativeMioCallbackCanShow(1);
    game.press(scene.videoSkillBtn);
    EXPECT_EQ(videosShown(), 1);
    game.wait(10);
    EXPECT_EQ(litButtons(), 0);
    nativeMioCallbackComplete(1);
    // The next look comes three seconds after the result: at 2.9 the buttons are still grey, at
    // 3.1 both are lit.
    game.wait(2.9);
    EXPECT_EQ(litButtons(), 0);
    game.wait(0.2);
    EXPECT_EQ(litButtons(), 2);
}

TEST_F(Videos, TheDesktopHostPlaysThemForBothRewardsOrAnError) {
    const auto overlay = std::make_shared<desktop::Overlay>();
    desktop::DesktopHost desktop(*overlay);
    // The host is shared by the whole process, and this one is local to the test, so the usual one
    // must be back before the test returns.
    Host* usualHost = setHost(&desktop);
    const auto watch = [&](const Ref<Button>& button, int seconds, const char* message) {
        SCOPED_TRACE(message);
        makeAvailable();
        game.press(button);
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_EQ(litButtons(), 0);
        // Game and overlay advance together, a sixtieth of a second at a time. Two seconds cut the
        // video short and give ERROR, while after six it has ended and breaking it off must change
        // nothing.
        for (int frame = 0; frame < seconds * 60; ++frame)
            game.wait(1.0 / 60), overlay->step();
        desktop.breakOffVideo();
        game.wait(0.3);
        EXPECT_TRUE(audio().isMusicPlaying());
        EXPECT_TRUE(game.find(message));
        game.choose(game.ok);
        return std::pair(game.get(keys::orb), areSkillsFull());
    };
    EXPECT_EQ(watch(scene.videoOrbBtn, 2, "ERROR"), std::pair(0, false));
    EXPECT_EQ(watch(scene.videoOrbBtn, 6, "Get Reward\n5 Orbs"), std::pair(5, false));
    EXPECT_EQ(watch(scene.videoSkillBtn, 6, "All skill gauge turned\nto max"), std::pair(5, true));
    EXPECT_EQ(scene.orbLabel->text(), "5");
    setHost(usualHost);
}

// Looked for every three seconds, a service that is not ready must not fill the debug log: one line for each
// wait, and a wait that follows a video says so again.
TEST_F(Videos, TheLogSaysOnceForEachWaitThatNoneIsReady) {
    engine::setVerbose(true);
    testing::internal::CaptureStderr();
    game.wait(20);
    makeAvailable();
    game.press(scene.videoOrbBtn);
    // Withdrawn before the result arrives, so that the scene goes straight into a second wait.
    nativeMioCallbackCanShow(0);
    nativeMioCallbackComplete(1);
    game.wait(20);
    const std::string log = testing::internal::GetCapturedStderr();
    engine::setVerbose(false);
    std::size_t waits = 0;
    for (std::size_t at = 0; (at = log.find("maio 広告の取得が未完了です", at)) != std::string::npos; ++at)
        ++waits;
    // Each wait of 20 seconds has several looks in it, so a line for each look would give far more
    // than two.
    EXPECT_EQ(waits, 2) << log;
}

TEST_F(Videos, OneIsOfferedAfterAFeverIfThereIsOne) {
    game.choose("cm_tab_closeOn.png");
    for (const int available : {0, 1}) {
        nativeMioCallbackCanShow(available);
        game.set(keys::skillBTime, 1800);
        game.wait(1.1);
        game.tap(game.centerOf(*scene.skillBtnB));
        // Long enough for the fever to end, after which the offer may appear.
        game.wait(24);
        EXPECT_TRUE(audio().isMusicPlaying());
        // Only the second pass leaves the offer open, and the answer below needs it.
        ASSERT_EQ(game.find("alertWin_video_en.png").has_value(), available);
    }
    game.choose(game.yes);
    EXPECT_EQ(videosShown(), 1);
    nativeMioCallbackComplete(1);
    game.wait(0.1);
    EXPECT_TRUE(areSkillsFull());
}

TEST_F(Videos, AServiceCanReportByDirectCalls) {
    makeAvailable();
    game.press(scene.videoOrbBtn);
    // Both endings must set the director running again. Two playings followed by one close pay
    // five orbs, not ten.
    for (const auto end : {&GameScene::failedPlaying, &GameScene::finishedPlaying}) {
        scene.prepareSuccess("zone");
        scene.startPlaying("zone", "video");
        EXPECT_FALSE(director().isRunning());
        std::invoke(end, scene, "zone");
        EXPECT_TRUE(director().isRunning());
    }
    scene.adClose("zone");
    EXPECT_EQ(game.get(keys::orb), 5);
    EXPECT_TRUE(audio().isMusicPlaying());
    game.wait(2.9);
    EXPECT_EQ(litButtons(), 0);
    game.wait(0.2);
    EXPECT_EQ(litButtons(), 2);
}

} // namespace
} // namespace vortanel
