#include "Classes/app/BuildSettings.h"
#include "engine/core/TemporaryFolder.h"
#include "tests/game/Browsing.h"
#include "tests/support/FileText.h"

namespace vortanel {
namespace {

struct Sharing : testing::Test {
    Sharing() {
        game.start();
        game.takeEvents();
    }
    ~Sharing() override { buildSettings().shareLink = usualLink; }

    /// Taps a share button and returns the text that the host is given.
    std::string share(std::string_view button, std::uint32_t pick) {
        game.queueRolls({pick});
        game.tap(button);
        game.wait(0.3);
        const auto calls = game.take(engine::EventKind::Host);
        if (calls.empty())
            return "";
        EXPECT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].name, "openTweetDialog");
        EXPECT_EQ(std::get<std::string>(calls[0].args.at(1)), screenshot);
        return std::get<std::string>(calls[0].args.at(0));
    }

    engine::Image sharedPicture() const { return engine::Image::fromPng(test::readFile(screenshot)).value(); }

    const std::string usualLink = std::exchange(buildSettings().shareLink, "https://example.org/v");
    engine::TemporaryFolder folder;
    const std::filesystem::path screenshot = folder.path() / "screenshot.png";
    Browsing game{{folder.path(), engine::Language::Japanese}};
};

TEST_F(Sharing, TheCameraSharesTheScreenAndShowsANoticeForFourSeconds) {
    EXPECT_EQ(share("cm_cameraBtn.png", 5),
              "魔王軍じゃなくてこれ絶対ゾンビだろ。\n#ヴォルタネル\n【iOS/Android】https://example.org/v");
    EXPECT_EQ(sharedPicture().height, 1136);
    game.wait(3.6);
    game.tapField();
    EXPECT_TRUE(game.find("画像を取得しています。"));
    EXPECT_EQ(game.get(keys::tapTimes), 0);
    game.wait(0.2);
    EXPECT_EQ(share("cm_cameraBtn.png", 4),
              "【クリッカーRPG】#ヴォルタネル\n【iOS/Android】https://example.org/v");
}

TEST_F(Sharing, ThePauseStopsTheGameAndStaysOutOfItsOwnPicture) {
    const engine::Image battle = game.draw();
    const int charge = game.get(keys::skillATime);
    game.tap("info_pause_btn.png");
    game.wait(5);
    EXPECT_EQ(game.get(keys::skillATime), charge);
    EXPECT_FALSE(game.draw().pixels == battle.pixels);

    EXPECT_EQ(share("pause_twBtn.png", 4),
              "【クリッカーRPG】ヴォルタネル\n【iOS/Android】https://example.org/v");
    EXPECT_TRUE(sharedPicture().pixels == battle.pixels);
    EXPECT_EQ(director().timeScale(), 0);
    game.tap("pause_playBtn.png");
    game.wait(1);
    EXPECT_EQ(game.get(keys::skillATime), charge + 1);
}

TEST_F(Sharing, APictureThatCannotBeSavedSharesNothingAndBlocksNothing) {
    std::filesystem::create_directories(screenshot / "in the way");
    game.tap("info_pause_btn.png");
    EXPECT_EQ(share("pause_twBtn.png", 0), "");
    game.tap("pause_playBtn.png");
    EXPECT_EQ(share("cm_cameraBtn.png", 0), "");
    EXPECT_TRUE(game.showsText("画像の取得に失敗しました。"));
    game.wait(4);
    EXPECT_TRUE(game.canFight());
}

} // namespace
} // namespace vortanel
