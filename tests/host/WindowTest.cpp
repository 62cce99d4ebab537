/*
 * Starts the built or installed program as a real process and judges it from outside, by its exit
 * status, its error output, its save on the disk and screenshots of a virtual desktop. The
 * launcher tests take the display, assets or home folder away and expect one line of explanation.
 * The install tests check the files that CMake puts in place. The window tests begin by waiting
 * until the running game shows on the screen or in its save; they then act on it with input,
 * window commands or signals, and finally check what it left behind.
 */
#include "Classes/app/Keys.h"
#include "engine/storage/Database.h"
#include "engine/storage/Store.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"
#include "tests/support/HeldByAnother.h"
#include "tests/support/VirtualDesktop.h"

#include <gmock/gmock.h>

#include <csignal>

namespace vortanel::test {
namespace {

using testing::HasSubstr;

const std::string program = VORTANEL_BINARY_DIR "/vortanel";

/// On a desktop the reason is shown in a message box too, which holds the game until it is closed.
void expectRefusal(std::vector<std::string> command, const std::string& reason,
                   const VirtualDesktop* desktop = nullptr) {
    // The command may begin with "-u NAME" and "NAME=value" words in the manner of env, with the
    // program after them.
    Process game(std::move(command));
    if (desktop) {
        // Closing the box has to come before the wait below, which would otherwise wait for a game
        // that is itself waiting for the box.
        EXPECT_TRUE(desktop->closeMessageBox());
    }
    // A status from 1 to 127 is an exit with failure; by the usual convention, 128 and above
    // stands for death by a signal, so a crash does not pass for a refusal.
    EXPECT_THAT(game.wait(), testing::AllOf(testing::Gt(0), testing::Lt(128)));
    EXPECT_THAT(game.errors(), HasSubstr(reason));
    // The whole output is shown on failure, since a second line is often a library's own message.
    EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
}

TEST(Launcher, AStartThatCannotWorkEndsWithOneClearLine) {
    const engine::TemporaryFolder folder;
    const auto withoutDisplay = [&](std::vector<std::string> command) {
        // The settings go in front, so a LANG given in the command comes later and wins over
        // LANG=C.UTF-8. Both LC variables are removed because they would come before LANG in
        // choosing the language.
        command.insert(command.begin(),
                       {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-u", "LC_ALL",
                        "-u", "LC_MESSAGES", "LANG=C.UTF-8", "XDG_DATA_HOME=" + folder.path().string()});
        return command;
    };
    expectRefusal(withoutDisplay({program, "--height", "799"}), "--height");
    expectRefusal(withoutDisplay({program, "--lang", "fr"}), "--lang");
    expectRefusal(withoutDisplay({program, "--cheat"}), "--cheat");
    expectRefusal(withoutDisplay({program}), "cannot open a display");
    // In the language of the option, else of the locale.
    expectRefusal(withoutDisplay({program, "--lang", "ja"}), "ディスプレイを開けません");
    expectRefusal(withoutDisplay({"LANG=zh_CN.UTF-8", program}), "无法打开显示");
    expectRefusal(withoutDisplay({"LANG=zh_CN.UTF-8", program, "--lang", "en"}), "cannot open a display");
    // A refused start must not leave a save folder behind. This has to be checked before the
    // copies below are put into the same folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    std::filesystem::copy_file(program, folder.path() / "alone");
    // Away from its assets the program must complain of them, although the display is missing as
    // well.
    expectRefusal(withoutDisplay({folder.path() / "alone"}), "no assets");
    expectRefusal(withoutDisplay({folder.path() / "alone", "--lang", "zh"}), "都找不到游戏的资源文件");

    // What the game did not see coming is told in the player's words too, with what it was.
    const auto loop = folder.path() / "loop";
    std::filesystem::create_directory(loop);
    std::filesystem::copy_file(program, loop / "vortanel");
    // The relative target is resolved from the link's own folder, so the link points to itself.
    // Looking anything up beneath it fails with an error other than "not found", which gets past
    // the plain "no assets" refusal.
    std::filesystem::create_directory_symlink("assets", loop / "assets");
    for (const auto& [language, words] :
         {std::pair{"ja", "思いがけない問題が起きて、ゲームを続けられません："},
          std::pair{"zh", "游戏遇到了意外的问题，无法继续："}}) {
        Process game(withoutDisplay({loop / "vortanel", "--lang", language}));
        EXPECT_EQ(game.wait(), 1);
        EXPECT_THAT(game.errors(), HasSubstr(words));
        // The path that caused the trouble must be named, so that the player's report is of use.
        EXPECT_THAT(game.errors(), HasSubstr((loop / "assets/images").string()));
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }
}

TEST(Launcher, WithoutAHomeFolderSaysSoInThePlayersLanguage) {
    // A user of its own has no entry in the password file.
    const std::vector<std::string> stranger{"unshare", "--user", "--map-user=54321", "--map-group=54321"};
    // A trial run with "true" finds out whether this system lets a user make such a namespace; the
    // test is skipped where it does not.
    std::vector<std::string> tried = stranger;
    tried.emplace_back("true");
    if (Process(tried).wait() != 0)
        GTEST_SKIP() << "this system makes no user namespace";
    for (const auto& [language, words] :
         {std::pair{"ja", "ホームフォルダーがありません。HOME を設定するか、"},
          std::pair{"zh", "找不到主文件夹。请设置 HOME，或者用 --data-dir 指定存档文件夹。"}}) {
        std::vector<std::string> command{"-u", "HOME",    "-u", "XDG_DATA_HOME",
                                         "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
        // The variables are removed first, then unshare changes the user, and only then does the
        // game start. With HOME unset and no entry for user 54321, neither way to a home folder is
        // left.
        command.insert(command.end(), stranger.begin(), stranger.end());
        command.insert(command.end(), {program, "--lang", language});
        expectRefusal(command, words);
    }
}

// The entry must start the game that was installed with it, not whichever one PATH happens to find, and its
// Exec line must read as that one path: quoted where the path has a space, with a percent sign doubled.
TEST(Install, TheDesktopEntryStartsTheInstalledProgram) {
    const engine::TemporaryFolder root;
    const std::string under = root.path().string();
    // An empty destination installs straight into the prefix. In the last case the files land in
    // "/staged/usr" under the temporary folder, yet Exec must say "/usr/bin/vortanel".
    const struct {
        std::string prefix, destination, exec;
    } cases[] = {
        {under + "/games", "", "Exec=" + under + "/games/bin/vortanel"},
        {under + "/my 100% games", "", "Exec=\"" + under + "/my 100%% games/bin/vortanel\""},
        // Staged for a package, the files go under DESTDIR and the entry names where they will end up.
        {"/usr", under + "/staged", "Exec=/usr/bin/vortanel"},
    };
    for (const auto& [prefix, destination, exec] : cases) {
        SCOPED_TRACE(prefix);
        Process install(
            {"DESTDIR=" + destination, VORTANEL_CMAKE, "--install", VORTANEL_BINARY_DIR, "--prefix", prefix});
        ASSERT_EQ(install.wait(), 0) << install.errors();
        const std::string entry = readFile(destination + prefix + "/share/applications/vortanel.desktop");
        // The line breaks on both sides make this a comparison of the whole line, so anything
        // added after the path fails it.
        EXPECT_THAT(entry, HasSubstr("\n" + exec + "\n"));
        EXPECT_TRUE(std::filesystem::exists(destination + prefix + "/bin/vortanel"));
    }
}

// Gives each test a virtual desktop of its own, together with ways to look at its screen and at
// the numbers in the save.
struct RealWindow : testing::Test {
    /// Whether the title picture is on the screen, at half its size and centred, with black beside it.
    bool showsSplash() const {
        // At half size the picture covers 320 by 568, and this is the left edge that centres it.
        constexpr int left = (VirtualDesktop::width - 320) / 2;
        const engine::Image screen = desktop.screenshot();
        int difference = 0;
        for (int y = 0; y < 568; ++y)
            for (int x = 0; x < 320; ++x)
                difference += std::abs(screen.at(left + x, y).red - splash.at(2 * x, 2 * y).red);
        // The red values may differ by less than 8 on average, so small changes from scaling do
        // not matter. The pixel two to the left must be exactly black, which a picture stretched
        // over the window would fail.
        return difference < 8 * 320 * 568 && screen.at(left - 2, 300) == engine::Pixel{0, 0, 0, 255};
    }

    /// A number as it is on the disk now, while the game may be running.
    std::int64_t saved(std::string_view key) const {
        // A missing file, a missing key, a value of another type and a failed read all give 0.
        // Callers that wait for a value can therefore simply ask again, but a 0 does not tell
        // which of these it was.
        try {
            return std::get<std::int64_t>(
                engine::readDatabase(desktop.saveFolder() / "save.db").at(std::string(key)));
        } catch (const std::exception&) {
            return 0;
        }
    }
    /// Whether something is shown on the otherwise black screen, clear of its left and right edges.
    bool showsOnlyWithinTheScreen() const {
        // Every row must be black in its first and last column, and at least one pixel anywhere
        // must not be. An empty screen therefore fails, as does a box that reaches either edge.
        constexpr engine::Pixel black{0, 0, 0, 255};
        const engine::Image screen = desktop.screenshot();
        bool shown = false, within = true;
        for (int y = 0; y < VirtualDesktop::height; ++y) {
            for (int x = 0; x < VirtualDesktop::width; ++x)
                shown = shown || screen.at(x, y) != black;
            within = within && screen.at(0, y) == black && screen.at(VirtualDesktop::width - 1, y) == black;
        }
        return shown && within;
    }

    bool isPlaying() const {
        // The mark is read from the save, so once this holds the game has not only started but
        // also written its file. Tests that replace, lock or compare the save rely on that.
        return eventually([this] { return saved(keys::maioHantei.name) == 1; });
    }

    VirtualDesktop desktop;
    // A picture that cannot be decoded throws here, so the test fails before any game is started.
    engine::Image splash = engine::Image::fromPng(readFile(VORTANEL_ASSET_DIR "/images/splash.png")).value();
};

TEST_F(RealWindow, AnInstalledGameShowsTheSplashAndEscapeEndsIt) {
    const engine::TemporaryFolder prefix;
    Process install({VORTANEL_CMAKE, "--install", VORTANEL_BINARY_DIR, "--prefix", prefix.path()});
    ASSERT_EQ(install.wait(), 0) << install.errors();
    EXPECT_TRUE(std::filesystem::exists(prefix.path() / "share/applications/vortanel.desktop"));

    // Taken before the start, so that a save time at or above it can only come from this run.
    const auto start = std::time(nullptr);
    Process game(desktop.inside({prefix.path() / "bin/vortanel"}));
    EXPECT_TRUE(eventually([this] { return showsSplash(); }));
    desktop.pressEscape();
    EXPECT_EQ(game.wait(), 0);
    EXPECT_EQ(game.errors(), "");
    EXPECT_GE(saved(keys::saveTime.name), start);
}

TEST_F(RealWindow, AWiderWindowLetterboxesAndASecondCopyIsRefused) {
    Process game(desktop.inside({program}));
    ASSERT_TRUE(isPlaying());
    // With the window at x 100 and 600 wide, the picture begins at 100 + (600 - 320) / 2 = 240.
    // That is the centred place showsSplash looks at on a desktop 800 wide.
    ASSERT_TRUE(
        desktop.control({"windowmove", "%1", "100", "0", "windowsize", "--sync", "%1", "600", "568"}));
    EXPECT_TRUE(eventually([this] { return showsSplash(); }));
    expectRefusal(desktop.inside({program}), "already running", &desktop);
    // The refused copy must leave the first one untouched.
    EXPECT_TRUE(game.isRunning());
}

TEST_F(RealWindow, ASecondCopyRefusesInThePlayersLanguage) {
    Process game(desktop.inside({program}));
    ASSERT_TRUE(isPlaying());
    const std::string folder = desktop.saveFolder().string();
    // The message has to name the folder in use, in the language of the option; further down, the
    // locale alone decides.
    expectRefusal(desktop.inside({program, "--lang", "zh"}),
                  "游戏已经在运行，正在使用 " + folder + " 中的存档。", &desktop);
    expectRefusal(desktop.inside({program, "--lang", "ja"}),
                  "ゲームはすでに起動しており、" + folder + " のセーブデータを使っています。", &desktop);
    expectRefusal(desktop.inside({"LANG=ja_JP.UTF-8", program}), "ゲームはすでに起動しており", &desktop);
    EXPECT_TRUE(game.isRunning());
}

TEST_F(RealWindow, PlayThatCannotBeKeptOnQuittingIsToldInAWindow) {
    Process game(desktop.inside({program}));
    ASSERT_TRUE(isPlaying());
    // A folder in the save's place takes no writes, even from root.
    const auto save = desktop.saveFolder() / "save.db";
    // The running game may write its save again between the removal and the creation. Creating the
    // folder then fails, and the next attempt starts over, until the folder itself stands there.
    ASSERT_TRUE(eventually([&] {
        std::error_code ignored;
        std::filesystem::remove(save, ignored);
        return std::filesystem::create_directory(save, ignored);
    }));
    game.signal(SIGTERM);
    // The box breaks the long sentence into lines, so that it fits even this narrow screen. The game's
    // window has gone by the time the box comes.
    ASSERT_TRUE(eventually([this] { return desktop.showsMessageBox(); }));
    // This looks at the box, so it has to come before the box is closed.
    EXPECT_TRUE(eventually([this] { return showsOnlyWithinTheScreen(); }));
    EXPECT_TRUE(desktop.closeMessageBox());
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.errors(), HasSubstr("progress since the last save was lost"));
}

TEST_F(RealWindow, AWindowThatCannotBeOpenedIsToldInThePlayersLanguage) {
    // A display whose graphics library has gone.
    const std::vector<std::string> noLibrary{"SDL_VIDEO_X11_FORCE_EGL=1",
                                             "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json"};
    // The expected words stop at the opening bracket, because what follows is the cause, which
    // depends on the system.
    for (const auto& [language, words] : {std::pair{"zh", "无法打开 OpenGL ES 2 窗口（"},
                                          std::pair{"ja", "OpenGL ES 2 のウィンドウを開けません（"}}) {
        std::vector<std::string> command = noLibrary;
        command.insert(command.end(), {program, "--lang", language});
        expectRefusal(desktop.inside(command), words, &desktop);
    }
}

TEST_F(RealWindow, PlayHeldByAnotherProgramOnQuittingNamesThatCause) {
    for (const auto& [language, words] :
         {std::pair{"en", "another program held the save in this folder:"},
          std::pair{"zh", "另一个程序占用着"}, std::pair{"ja", "別のプログラムが"}}) {
        SCOPED_TRACE(language);
        std::filesystem::remove_all(desktop.saveFolder()); // So that a save of the last run says nothing.
        Process game(desktop.inside({program, "--lang", language}));
        ASSERT_TRUE(isPlaying());
        // Taken only once the game is playing, and held until the end of this round, so the save
        // is still occupied when the game tries to write it on quitting.
        const HeldByAnother other(desktop.saveFolder() / "save.db");
        game.signal(SIGTERM);
        ASSERT_TRUE(eventually([this] { return desktop.showsMessageBox(); }));
        EXPECT_TRUE(desktop.closeMessageBox());
        EXPECT_EQ(game.wait(), 1);
        // Only the last message counts, as the game may have written others while the save was
        // held. Without such a message substr throws, which fails the test too.
        const std::string said = game.errors().substr(game.errors().rfind("vortanel: "));
        EXPECT_THAT(said, HasSubstr(words));
        EXPECT_THAT(said, HasSubstr(desktop.saveFolder().string()));
    }
}

TEST_F(RealWindow, ASignalIsAnOrderlyExit) {
    for (const int number : {SIGTERM, SIGINT}) {
        // The save of the round before would otherwise satisfy both isPlaying and the check of the
        // save time.
        std::filesystem::remove_all(desktop.saveFolder());
        Process game(desktop.inside({program}));
        ASSERT_TRUE(isPlaying());
        game.signal(number);
        // Status 0 shows that the game ended by itself after the signal instead of being killed by
        // it.
        EXPECT_EQ(game.wait(), 0) << game.errors();
        EXPECT_GT(saved(keys::saveTime.name), 0);
    }
}

TEST_F(RealWindow, MinimisingIsTheBackgroundAndRestoringCreditsTheTime) {
    {
        // The block closes the store before the game starts, since the game refuses a save folder
        // that is in use.
        engine::Store save(desktop.saveFolder());
        save.set(keys::firstBoot, 1);
        // A time far in the future leaves nothing to credit at the start, so what is credited
        // later comes from the time spent hidden.
        save.set(keys::saveTime, std::numeric_limits<std::int64_t>::max());
    }
    Process game(desktop.inside({program}));
    ASSERT_TRUE(isPlaying());
    ASSERT_TRUE(desktop.control({"windowunmap", "--sync", "%1"}));
    // The largest value fails this until the game has written a real time. That time must then
    // grow two seconds old, so it also shows that the hidden game no longer renews it, and
    // restoring has at least 2 seconds to credit.
    ASSERT_TRUE(eventually([this] { return saved(keys::saveTime.name) <= std::time(nullptr) - 2; }));
    EXPECT_EQ(saved(keys::skillCTime.name), 0);
    ASSERT_TRUE(desktop.control({"windowmap", "--sync", "%1"}));
    EXPECT_TRUE(eventually([this] { return saved(keys::skillCTime.name) >= 2; }));
}

TEST_F(RealWindow, ClicksKillAMonsterAndItsGoldOutlivesARestart) {
    {
        // Marks the first start and the introduction as done; the store closes with the block,
        // before the game opens the same folder.
        engine::Store save(desktop.saveFolder());
        for (const auto& done : {keys::firstBoot, keys::campaignCheck, keys::tutorialGold})
            save.set(done, 1);
    }
    const auto killAMonsterAndQuit = [this] {
        // Read before the start, so the second run is measured against what the first one saved
        // and not against zero.
        const std::int64_t kills = saved(keys::killMonster.name), taps = saved(keys::tapTimes.name);
        Process game(desktop.inside({program}));
        // The click is part of the condition, so it is repeated with every attempt. Both numbers
        // come from the disk, so success means that the tap and the kill have been saved as well.
        const auto clickUntilAKill = [&] {
            desktop.control({"mousemove", "--window", "%1", "200", "200", "click", "--window", "0", "1"});
            // The soldier would get there alone, in the end.
            return saved(keys::tapTimes.name) > taps && saved(keys::killMonster.name) > kills;
        };
        EXPECT_TRUE(eventually(clickUntilAKill, std::chrono::seconds(120)));
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
    };
    killAMonsterAndQuit();
    // The store is a temporary that closes at the end of this statement; kept open, it would stand
    // in the way of the next start.
    const double earnedFirst = engine::Store(desktop.saveFolder()).get(keys::totalGold);
    EXPECT_GT(earnedFirst, 0);

    killAMonsterAndQuit();
    const engine::Store save(desktop.saveFolder());
    EXPECT_GT(save.get(keys::totalGold), earnedFirst);
    // One key keeps the gold as text and the other as a number. After two runs they must still
    // agree exactly.
    EXPECT_EQ(std::stod(save.get(keys::goldStr)), save.get(keys::totalGold));
}

} // namespace
} // namespace vortanel::test
