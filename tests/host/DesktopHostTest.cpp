/*
 * Tests the desktop side around the game: mapping window points, pacing frames, choosing a
 * language, and showing videos, shares, notifications, links and save troubles. The fixture points
 * HOME, XDG_CONFIG_HOME and PATH at a temporary folder before it builds the game, the overlay and
 * the host, so that settings, pictures and started programs are looked up there. Time passes by
 * stepping game, overlay and host in turn. Results are read back from the overlay's nodes, the
 * game's keys, the clipboard or the log of a fake program.
 */
#include "host/desktop/DesktopHost.h"
#include "Classes/app/Keys.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/net/Links.h"
#include "engine/render/Renderer.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/Letterbox.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"
#include "tools/driver/Runner.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace vortanel::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace test;
using testing::HasSubstr;

/// Sets an environment variable until it ends.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* usual = std::getenv(name))
            usual_ = usual;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was unset is unset again rather than left empty, which is why the old value
    // is optional.
    ~Variable() { usual_ ? setenv(name_, usual_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> usual_;
};

TEST(Letterbox, MapsTheWindowOntoTheScreenPastTheBars) {
    const engine::Size screen{640, 1136};
    // The window is 1000 wide and the screen is drawn at 568 / 1136 = 0.5, so it takes 320 and
    // leaves bars of (1000 - 320) / 2 = 340. Window y grows downwards and screen y upwards, hence
    // the bottom left corner gives {0, 0}.
    EXPECT_EQ(toScreenPoint({340, 568}, screen, {1000, 568}), (engine::Vec2{0, 0}));
    EXPECT_EQ(toScreenPoint({660, 0}, screen, {1000, 568}), (engine::Vec2{640, 1136}));
    // Here the bars lie above and below: (800 - 568) / 2 = 116, so y 116 is the top of the screen
    // and x 80 doubles to 160.
    EXPECT_EQ(toScreenPoint({80, 116}, screen, {320, 800}), (engine::Vec2{160, 1136}));
}

TEST(FramePacer, KeepsOneSpeedOnEveryDisplayAndDropsALongStall) {
    for (const int rate : {24, 60, 144}) {
        FramePacer pacer({});
        int steps = 0;
        // Ten seconds of frames at each rate must give 600 steps, 60 a second. The time is
        // multiplied before it is divided, so rounding does not add up from frame to frame.
        for (int frame = 0; frame <= 10 * rate; ++frame)
            steps += pacer.takeSteps(FramePacer::Clock::time_point(frame * 1'000'000'000ns / rate));
        EXPECT_NEAR(steps, 600, 1) << rate;
        const auto later = FramePacer::Clock::time_point(1h);
        EXPECT_EQ(pacer.takeSteps(later), FramePacer::mostStepsAtOnce);
        // The same moment again yields nothing: what the stall left beyond the limit is dropped,
        // not handed out later.
        EXPECT_EQ(pacer.takeSteps(later), 0);
    }
}

TEST(Locale, TheFirstVariableThatIsSetDecides) {
    const Variable fallback("LANG", "zh_CN.UTF-8"), messages("LC_MESSAGES", "");
    using enum engine::Language;
    // An empty value counts as unset, so the first case falls through LC_ALL and LC_MESSAGES to
    // the Chinese LANG. "C.UTF-8" is set and therefore decides, although it names no language of
    // the game. "jam_JM" begins with "ja" but must not pass for Japanese.
    const std::pair<const char*, engine::Language> cases[] = {
        {"", Chinese}, {"ja_JP.UTF-8", Japanese}, {"C.UTF-8", English}, {"jam_JM", English}};
    for (const auto& [locale, expected] : cases) {
        const Variable all("LC_ALL", locale);
        EXPECT_EQ(languageOfEnvironment(), expected) << locale;
    }
}

struct DesktopHostTest : testing::Test {
    DesktopHostTest() {
        // The members, and with them the changed environment, are complete before this body runs.
        game.launch();
        game.renderer(); // The clipboard needs a display.
    }

    void play(double seconds) {
        // Rounding keeps the frame count exact where the product is slightly off: 4.9 seconds are
        // 294 frames, 0.2 are 12.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            game.wait(1.0 / 60);
            overlay->step();
            host.poll();
        }
    }

    std::string overlayText() const {
        std::string text;
        for (const NodeInfo& node : listNodes(*overlay))
            text += node.name + '\n';
        return text;
    }

    /// Installs a program that writes down its arguments in the returned file.
    fs::path fakeProgram(const std::string& name, int status = 0) const {
        const fs::path file = home.path() / name;
        // The shell repeats the format for each argument, so "a" and "b" are logged as "a|b|".
        // Appending keeps the arguments of every run, which lets a test notice one run too many.
        // The absolute path to sh matters, since PATH holds only the temporary folder.
        writeFile(file, "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\nexit " + std::to_string(status));
        fs::permissions(file, fs::perms::owner_all);
        return file.string() + ".log";
    }

    static std::string clipboard() {
        // SDL hands over memory that must go back through SDL_free. The temporary pointer lives
        // until the returned string has been made from it.
        return std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
    }

    // The order of the members matters: the folder must exist before the variables name it, and
    // the variables must be set before the game and the host are built. Destruction runs
    // backwards, so the host goes before its overlay and the environment is restored before the
    // folder goes.
    engine::TemporaryFolder home;
    Variable homeVariable{"HOME", home.path()}, config{"XDG_CONFIG_HOME", home.path()},
        path{"PATH", home.path()};
    Runner game;
    engine::Ref<Overlay> overlay = std::make_shared<Overlay>();
    DesktopHost host{*overlay};
};

TEST_F(DesktopHostTest, TheVideoHoldsTheGameAndPaysOnlyWhenWatchedToItsEnd) {
    host.showVideo();
    play(4.9);
    host.breakOffVideo();
    // A video broken off leaves 2, one watched to its end leaves 1.
    EXPECT_EQ(game.get(keys::rewardCheck), 2);

    host.showVideo();
    play(4.9);
    // The second video starts from nothing: with the first one's 4.9 seconds counted in, it would
    // have ended by now.
    EXPECT_EQ(game.get(keys::rewardCheck), 2);
    EXPECT_EQ(engine::director().gameTime().now(), 0);
    // This brings the second video to 5.1 seconds, past its end.
    play(0.2);
    EXPECT_EQ(game.get(keys::rewardCheck), 1);
    EXPECT_TRUE(engine::director().isRunning());
    EXPECT_EQ(overlayText(), "");
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

TEST_F(DesktopHostTest, SharingKeepsEveryPictureCopiesTheTextAndSaysSo) {
    // The folder for pictures is read from this file, past a comment line and with $HOME filled
    // in. It does not exist yet, so sharing has to create it.
    writeFile(home.path() / "user-dirs.dirs", "# Settings\nXDG_PICTURES_DIR=\"$HOME/画像\"\n");
    writeFile(home.path() / "shot.png", "picture");
    host.openTweetDialog("first", home.path() / "shot.png");
    host.openTweetDialog("勇者 #vortanel", home.path() / "shot.png");
    // The same picture shared twice must give two files, neither replacing the other.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(home.path() / "画像")), 2);
    EXPECT_EQ(clipboard(), "勇者 #vortanel");
    EXPECT_THAT(overlayText(), HasSubstr("/画像"));

    host.openTweetDialog("third", home.path() / "gone.png");
    play(5);
    EXPECT_THAT(overlayText(), HasSubstr("could not be saved"));
}

/// Such as "A", which reads as if it had been left behind by the next line.
bool endsOnAOneLetterWord(std::string_view line) {
    const auto last = line.find_last_not_of(' ');
    // Trailing spaces are skipped, so "saved a " is caught through the "a" at index 6 and the
    // space before it, while an empty or blank line is not. The cast is needed because isalpha is
    // undefined for negative values, which bytes of UTF-8 text can be as plain char.
    return last != std::string_view::npos && std::isalpha(static_cast<unsigned char>(line[last])) &&
           (last == 0 || line[last - 1] == ' ');
}

TEST(DesktopHost, TellsThePlayerWhatBecameOfADamagedOrMissingSave) {
    const engine::TemporaryFolder folder;
    const auto save = folder.path() / "save.db";
    // Each call starts a new game on the same folder and ends it before returning, so every check
    // below builds on what the earlier runs left there. The order of the checks cannot be changed
    // freely.
    const auto tells = [&](std::string_view text) {
        Runner game({folder.path()});
        game.launch();
        const auto overlay = std::make_shared<Overlay>();
        DesktopHost host(*overlay);
        host.poll();
        for (const NodeInfo& node : listNodes(*overlay))
            if (node.name.find(text) != std::string::npos) {
                for (const std::string& line : node.lines)
                    EXPECT_FALSE(endsOnAOneLetterWord(line)) << line;
                return true;
            }
        return false;
    };
    const std::string keptIn = "the damaged file is kept in " + folder.path().string();
    writeFile(save, "garbage");
    EXPECT_TRUE(tells("no usable backup.\nA new game begins; " + keptIn));
    writeFile(save, "garbage");
    EXPECT_TRUE(tells("backup has been restored; " + keptIn)); // That first run has left one.
    fs::remove(save);
    EXPECT_TRUE(tells("Your save was missing."));
    fs::remove(save);
    // A folder in place of the file is neither missing nor damaged, which leads to the third kind
    // of message.
    fs::create_directory(save);
    EXPECT_TRUE(tells("Your save could not be opened."));
}

TEST_F(DesktopHostTest, ANotificationComesOnceWhenDueUnlessCancelled) {
    const fs::path log = fakeProgram("notify-send");
    host.showNotification("cancelled", 1, 1);
    host.showNotification("kept", 2, 2);
    host.showNotification("not yet", 60, 3);
    // The cancellation comes at 0.5 seconds, before the first is due at 1. By 3.5 seconds only
    // "kept", due at 2, may have been sent.
    play(0.5);
    host.cancelNotification(1);
    play(3);
    EXPECT_TRUE(eventually([&] { return !readFile(log).empty(); }));
    // Comparing the whole log also rules out a second sending. The "--" ends the options, so a
    // text that begins with a dash is still taken as text.
    EXPECT_EQ(readFile(log), "--app-name=Vortanel|--icon=vortanel|--|Vortanel|kept|");
}

TEST_F(DesktopHostTest, ALinkBypassesTheShellAndAFailureLeavesItOnTheClipboard) {
    const std::string link = "https://example.org/?a=1&b=$(id); c";
    const fs::path log = fakeProgram("xdg-open", 3);
    // An empty link must start nothing: a run with an empty argument would leave an extra "|" in
    // the log.
    engine::openUrl("");
    engine::openUrl(link);
    // The program runs on its own, and its exit status 3 is noticed only by polling. It logs
    // before it exits, so the log is complete once the overlay speaks.
    EXPECT_TRUE(eventually([this] {
        host.poll();
        return !overlayText().empty();
    }));
    EXPECT_EQ(readFile(log), link + '|');
    EXPECT_EQ(clipboard(), link);
}

} // namespace
} // namespace vortanel::desktop
