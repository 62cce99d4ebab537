/*
 * Checks the scripted driver in two ways: by running the real program on a script and reading back
 * one JSON answer a line, and by handing commands to a Runner inside the test, whose state can
 * then be looked at beside the answers. The program runs twice over one save folder, so that the
 * second run shows what the first left behind.
 */
#include "Classes/app/Fonts.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/support/FileText.h"
#include "tests/support/Process.h"
#include "tools/driver/Commands.h"
#include "tools/driver/Runner.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vortanel::test {
namespace {

using nlohmann::json;

// Each command in the script must end in a newline, since newlines are counted against answers.
// Callers pick an answer by its command's place, counted from 0.
std::vector<json> drive(const std::filesystem::path& save, const std::string& script) {
    const std::filesystem::path program = std::filesystem::path(VORTANEL_BINARY_DIR) / "vortanel-drive";
    Process driver({"-u", "DISPLAY", program, "--data-dir", save, "--height", "800"}, script);
    EXPECT_EQ(driver.wait(), 0) << driver.errors();
    std::vector<json> answers;
    std::istringstream lines(driver.output());
    for (std::string line; std::getline(lines, line);)
        answers.push_back(json::parse(line));
    EXPECT_EQ(std::ssize(answers), std::ranges::count(script, '\n'));
    return answers;
}

TEST(Driver, PlaysTheSplashAndSavesAtTheEndOfItsInput) {
    const engine::TemporaryFolder save;
    const std::string shot = save.path() / "a shot.png";
    const auto first = drive(
        save.path(),
        "set note string two  words\nget absent\nlaunch\nwait 2\nnodes\nvideo result 2\nshot " + shot + "\n");
    EXPECT_EQ(first.at(1), R"({"ok": true, "value": null})"_json);
    EXPECT_EQ(first.at(4), R"({"ok": true, "scene": "SplashScene", "timeScale": 1, "nodes": [
        {"picture": "splash.png", "x": 320, "y": 400, "w": 640, "h": 1136, "opacity": 255, "touchable": false}]})"_json);
    const auto drawn = engine::Image::fromPng(readFile(shot)).value();
    const auto painted = engine::Image::fromPng(readFile(VORTANEL_ASSET_DIR "/images/splash.png")).value();
    ASSERT_EQ(drawn.height, 800);
    // The screen shows 800 of the picture's 1136 rows, centred, so 168 are cut off above: row 482
    // here is row 650 of the picture.
    EXPECT_EQ(drawn.at(230, 482), painted.at(230, 650));

    // The reads come before `launch`, so they see what the first run saved.
    const auto second =
        drive(save.path(), "get note\nget UD_rewardCheck\nget saveTime\nlaunch\nwait 1\nback\nevents\n");
    EXPECT_EQ(second.at(0)["value"], "two  words");
    EXPECT_EQ(second.at(1)["value"], 2);
    EXPECT_GT(second.at(2)["value"], 0);
    EXPECT_EQ(
        second.at(6)["events"],
        R"([{"t": 1, "kind": "host", "name": "notifiShow", "args": ["FEVER METER WAS MAX!!", 1800, 1]}])"_json);
}

TEST(Driver, AnswersABadCommandWithAnErrorAndChangesNothing) {
    Runner game;
    EXPECT_THAT(answerCommand(game, "wait 1"), testing::HasSubstr("not launched"));
    game.launch();
    // `launch` fails here because the game already runs. An answer that repeated the lone \xff as
    // it is would not parse as JSON.
    for (const char* line :
         {"", "dance", "launch", "wait", "wait -1", "wait nan", "wait 1 2", "wait 1s", "tap 1",
          "set a int 1.5", "set a int 1 2", "set a bool 1", "video later 1", "shot /", "\xff"})
        EXPECT_TRUE(json::parse(answerCommand(game, line)).at("error").is_string()) << line;
    EXPECT_EQ(game.time(), 0);
    EXPECT_FALSE(engine::store().getRaw("a"));
}

TEST(Driver, ListsNodesInDrawOrderWhereTheyAreOnTheScreen) {
    Runner game;
    game.launch();
    const auto& scene = engine::director().scene();
    scene->removeChildren();
    const auto button = scene->add(engine::Button::create("cm_tapShield.png"), {100, 200});
    button->setScale(0.5f);
    button->setOpacity(0);
    button->add(engine::Sprite::create("splash.png"), {0, 0}, -1);
    int taps = 0;
    button->setTapHandler([&] { ++taps; });
    scene->add(engine::Label::create("Kill the\nzombies, hero", {fonts::regular, 20}), {320, 100})
        ->setDimensions({100, 0});

    auto listed = json::parse(answerCommand(game, "nodes"))["nodes"];
    EXPECT_EQ(listed.back()["lines"], R"(["Kill the", "zombies, ", "hero"])"_json);
    listed.erase(listed.size() - 1);
    // The button is 320 by 568 at half scale and centred on (100, 200), so its lower left corner
    // is (-60, -84), where its child's centre lies. The child's order of -1 lists it before its
    // parent, and it keeps its own opacity.
    EXPECT_EQ(listed, R"([
        {"picture": "splash.png", "x": -60, "y": -84, "w": 320, "h": 568, "opacity": 255, "touchable": false},
        {"picture": "cm_tapShield.png", "x": 100, "y": 200, "w": 320, "h": 568, "opacity": 0, "touchable": true}])"_json);
    // The button's right edge is at 100 + 160 = 260, so a release at 600 must not count as a
    // second tap.
    for (const char* line : {"tap 100 200", "down 100 200", "move 600 200", "up 600 200"})
        answerCommand(game, line);
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace vortanel::test
