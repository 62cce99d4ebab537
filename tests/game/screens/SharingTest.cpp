/*
 * Follows a shared picture from the button to the host: a tap picks a text, the next frame drawn
 * is captured and written as a PNG, and then the host is given the text and the file's path.
 * Sharer sets up a game with its own folder and link, and its share method goes the whole way for
 * tests that look only at the outcome. Tests that must act halfway tap the buttons themselves, and
 * some hold the background work so that the picture stays unfinished meanwhile.
 */
#include "engine/core/TemporaryFolder.h"
#include "tests/game/Browsing.h"
#include "tests/support/FileText.h"
#include "tests/support/HeldBackground.h"
#include "tests/support/ShareLink.h"

namespace vortanel {
namespace {

/// A player on a build whose share link is `link`.
struct Sharer {
    Sharer(engine::Language language, std::string link)
        : link(std::move(link)), game({folder.path(), language}) {
        game.start();
        // Events from the start are dropped, so the tests see only what their own taps cause.
        game.takeEvents();
    }

    /// Taps a share button and returns the text that the host is given.
    std::string share(std::string_view button, std::uint32_t pick) {
        // The roll chooses the text, so it has to be queued before the tap that uses it up.
        game.queueRolls({pick});
        game.tap(button);
        game.wait(0.3);
        const auto calls = game.take(engine::EventKind::Host);
        // An empty text tells the caller that nothing reached the host, and it also keeps calls[0]
        // below from being read when there is none. The checks are EXPECT because gtest's ASSERT
        // cannot be used in a function that returns a value.
        if (calls.empty())
            return "";
        EXPECT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].name, "openTweetDialog");
        EXPECT_EQ(std::get<std::string>(calls[0].args.at(1)), screenshot);
        return std::get<std::string>(calls[0].args.at(0));
    }

    // Reads the file afresh. Each share writes to the same path, so the picture has to be looked
    // at before the next one.
    engine::Image sharedPicture() const { return engine::Image::fromPng(test::readFile(screenshot)).value(); }

    // The order of these members matters: the link and the folder must exist before the game is
    // built, and they must outlast it.
    const test::ShareLink link;
    engine::TemporaryFolder folder;
    const std::filesystem::path screenshot = folder.path() / "screenshot.png";
    Browsing game;
};

struct Sharing : testing::Test, Sharer {
    Sharing() : Sharer(engine::Language::Japanese, "https://example.org/v") {}
};

TEST_F(Sharing, TheCameraSharesTheScreenAndShowsANoticeForFourSeconds) {
    // The roll wraps round the camera's five texts: 5 gives the first again, and 4 gives the last.
    EXPECT_EQ(share("cm_cameraBtn.png", 5),
              "魔王軍じゃなくてこれ絶対ゾンビだろ。\n#ヴォルタネル\n【iOS/Android】https://example.org/v");
    EXPECT_EQ(sharedPicture().height, 1136);
    // With the 0.3 seconds inside share this makes 3.9, so the notice is still up and swallows the
    // tap. The 0.2 below takes it past four.
    game.wait(3.6);
    game.tapField();
    EXPECT_TRUE(game.find("画像を取得しています。"));
    EXPECT_EQ(game.get(keys::tapTimes), 0);
    game.wait(0.2);
    EXPECT_EQ(share("cm_cameraBtn.png", 4),
              "【クリッカーRPG】#ヴォルタネル\n【iOS/Android】https://example.org/v");
}

// As a host that plays in real time sees it, with the picture still being written when the player taps again.
TEST_F(Sharing, TheCameraSharesOnceAndTheHudTakesNoTapUntilThePictureIsHandedOver) {
    // With the waiting on, drawing would not get past a picture that is being held back. It is
    // switched on again once the background is let go, so that the rest of the sharing can finish.
    director().setWaitsForCaptures(false);
    test::HeldBackground held;
    // Drawn before the tap, to show later that neither the notice nor anything else got into the
    // shared picture.
    const engine::Image battle = game.draw();
    game.queueRolls({0, 0, 0});
    game.tap("cm_cameraBtn.png");
    game.draw(); // The frame that is shared.
    game.wait(0.2);
    game.tap("cm_cameraBtn.png");
    EXPECT_EQ(game.findAll("cm_alertWindow_s.png").size(), 1);
    EXPECT_TRUE(game.showsText("画像を取得しています。"));
    game.wait(4.5); // The notice has gone by itself.
    // Nothing is left on the screen to cover the HUD, yet the picture is still unfinished, so
    // these three taps must have no effect.
    game.tap("cm_cameraBtn.png");
    game.tap("cm_menuBtn.png");
    game.tapField();

    held.letGo();
    director().setWaitsForCaptures(true);
    game.wait(0.1);
    EXPECT_EQ(game.count(engine::EventKind::Host, "openTweetDialog"), 1);
    EXPECT_EQ(game.played("se_camera.mp3"), 1);
    EXPECT_TRUE(sharedPicture().pixels == battle.pixels);
    EXPECT_EQ(game.main().MEState, GameScene::MenuState::Closed);
    EXPECT_EQ(game.get(keys::tapTimes), 0);
    EXPECT_TRUE(game.canFight());
}

TEST_F(Sharing, ThePauseStopsTheGameAndStaysOutOfItsOwnPicture) {
    const engine::Image battle = game.draw();
    // This gauge gains one a second while the game runs, so it serves as a clock: unchanged after
    // five seconds of pause, one more a second after it ends.
    const int charge = game.get(keys::skillATime);
    game.tap("info_pause_btn.png");
    game.wait(5);
    EXPECT_EQ(game.get(keys::skillATime), charge);
    // Without this difference the comparison after the share could not show that the pause was
    // left out.
    EXPECT_FALSE(game.draw().pixels == battle.pixels);

    EXPECT_EQ(share("pause_twBtn.png", 4),
              "【クリッカーRPG】ヴォルタネル\n【iOS/Android】https://example.org/v");
    EXPECT_TRUE(sharedPicture().pixels == battle.pixels);
    // Sharing must not set the game going again behind the pause.
    EXPECT_EQ(director().timeScale(), 0);
    game.tap("pause_playBtn.png");
    game.wait(1);
    EXPECT_EQ(game.get(keys::skillATime), charge + 1);
}

// Sharing from the pause moves the pause out of the picture, and a second finger in that frame must still
// find it in the way.
TEST_F(Sharing, ASecondFingerReachesNothingUnderThePause) {
    game.tap("info_pause_btn.png");
    game.queueRolls({0});
    game.tap("pause_twBtn.png");
    game.tap("cm_settingBtn.png");
    game.wait(0.6);
    EXPECT_FALSE(game.find("setting_window.png"));
    EXPECT_EQ(game.count(engine::EventKind::Host, "openTweetDialog"), 1);
    game.tap("pause_playBtn.png");
    EXPECT_TRUE(game.canFight());
}

TEST_F(Sharing, APictureThatCannotBeSavedSharesNothingAndBlocksNothing) {
    // A folder that is not empty stands at the picture's path, so no file can be written there or
    // moved over it.
    std::filesystem::create_directories(screenshot / "in the way");
    game.tap("info_pause_btn.png");
    EXPECT_EQ(share("pause_twBtn.png", 0), "");
    game.tap("pause_playBtn.png");
    EXPECT_EQ(share("cm_cameraBtn.png", 0), "");
    EXPECT_TRUE(game.showsText("画像の取得に失敗しました。"));
    game.wait(4);
    EXPECT_TRUE(game.canFight());
}

// Quitting right after the camera still shares the picture, whether its file was begun in the background or
// not: the game ends once it is whole.
TEST(SharingBeforeQuitting, KeepsThePicture) {
    for (const bool backgroundBusy : {true, false}) {
        Sharer player(engine::Language::English, "");
        // Declared after the player, so it is destroyed first and the background is free again
        // before the game is torn down.
        std::optional<test::HeldBackground> held;
        if (backgroundBusy)
            held.emplace();
        player.game.queueRolls({0});
        player.game.tap("cm_cameraBtn.png");
        // This is the frame that the camera captures, and the copy returned here is what the file
        // is compared with.
        const engine::Image shared = player.game.draw();
        player.game.back();
        ASSERT_TRUE(director().hasEnded());
        EXPECT_EQ(player.game.count(engine::EventKind::Host, "openTweetDialog"), 1) << backgroundBusy;
        ASSERT_TRUE(std::filesystem::exists(player.screenshot)) << backgroundBusy;
        EXPECT_TRUE(player.sharedPicture().pixels == shared.pixels) << backgroundBusy;
    }
}

TEST(SharingWithNoLink, EndsEachTextAfterItsHashtags) {
    using enum engine::Language;
    const struct {
        engine::Language language;
        std::array<const char*, 3> texts; // The camera's first and last picks, then the pause's last.
    } languages[] = {
        {Chinese,
         {"这根本不是什么魔王军，而是丧尸吧。\n#沃塔内尔", "【应用】沃塔内尔\n#vortanel",
          "【应用】沃塔内尔\n#vortanel"}},
        {English,
         {"It’s definitely zombies! Not a demon army.\n#vortanel #VRTL", "[APP] VORTANEL\n#vortanel #VRTL",
          "[APP] VORTANEL\n#vortanel #VRTL"}},
        {Japanese,
         {"魔王軍じゃなくてこれ絶対ゾンビだろ。\n#ヴォルタネル", "【クリッカーRPG】#ヴォルタネル",
          "【クリッカーRPG】ヴォルタネル"}},
    };
    for (const auto& [language, texts] : languages) {
        Sharer player(language, "");
        std::vector<std::string> shared{player.share("cm_cameraBtn.png", 0)};
        // The notice has to be gone before the camera takes another tap.
        player.game.wait(4);
        shared.push_back(player.share("cm_cameraBtn.png", 4));
        player.game.wait(4);
        player.game.tap("info_pause_btn.png");
        shared.push_back(player.share("pause_twBtn.png", 4));
        EXPECT_THAT(shared, testing::ElementsAreArray(texts));
    }
}

} // namespace
} // namespace vortanel
