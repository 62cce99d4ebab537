/*
 * Checks that windows stack, close and fit, and that tutorials come in their order.
 * windowsOnScreen is the view that the tests share: it lists the modal windows at rest in the
 * middle of the screen, the front one last. One test opens windows two at a time in a single game,
 * two others let the battle run so that its waves bring on the tutorials, and EveryScreen repeats
 * a tour of the windows for each language and screen height. A window takes a moment to open, so
 * the tests wait before they look at it or tap it.
 */
#include "tests/game/Browsing.h"

#include <map>

namespace vortanel {
namespace {

// A method that opens a window and the button that closes it. An empty closer means that the
// window goes away by itself.
struct Window {
    void (GameScene::*open)();
    std::string_view closer;
};

constexpr Window windows[] = {
    {&GameScene::onAlertSingle, Browsing::ok},    {&GameScene::onAlertAutoRemove, {}},
    {&GameScene::onAlertVideo, Browsing::no},     {&GameScene::onAlertReview, "Remaind me later"},
    {&GameScene::onAlertGacha, Browsing::no},     {&GameScene::onAlertEscape, Browsing::no},
    {&GameScene::onPrestageAlert, Browsing::no},  {&GameScene::onTutorial_fever, Browsing::ok},
    {&GameScene::onSettingOpen, Browsing::close}, {&GameScene::onPauseMenu, "pause_playBtn.png"}};

// A window that is still sliding, or is parked elsewhere, is not exactly at the centre and is left
// out.
std::vector<Ref<ModalWindow>> windowsOnScreen(GameScene& scene) {
    std::vector<Ref<ModalWindow>> found;
    for (const auto& child : scene.children())
        if (auto window = std::dynamic_pointer_cast<ModalWindow>(child);
            window && window->position() == scene.size().center())
            found.push_back(window);
    return found;
}

TEST(Windows, AnyTwoStackAndCloseFromTheFrontAndThenTheGameGoesOn) {
    Browsing game;
    GameScene& scene = game.start();
    // Ten windows make a hundred pairs, less the one skipped, and all are played in the same game,
    // so whatever one pair leaves behind would upset the next.
    for (const Window& first : windows)
        for (const Window& second : windows) {
            if (&first == &second && first.open == &GameScene::onSettingOpen)
                continue; // It covers the only button that opens it.
            SCOPED_TRACE(fmt::format("{} then {}", &first - windows, &second - windows));
            // Tells which button closes which window. emplace does not replace an entry, so the
            // first window keeps its own closer when both are found after the second has opened.
            std::map<Ref<ModalWindow>, std::string_view> closers;
            for (const Window& window : {first, second}) {
                (scene.*window.open)();
                game.wait(0.6);
                for (const auto& opened : windowsOnScreen(scene))
                    closers.emplace(opened, window.closer);
            }
            for (auto open = windowsOnScreen(scene); !open.empty(); open = windowsOnScreen(scene)) {
                // A reference into the list, which is not read again until the next round. The
                // list also keeps the window alive after it leaves the scene, so that it can still
                // be asked whether it was removed.
                const auto& front = open.back();
                ASSERT_EQ(front->frame().scale().x, 1);
                if (closers[front].empty()) {
                    // A window without a button gets time to go by itself.
                    game.wait(3.5);
                } else {
                    game.tap(closers[front]);
                    ASSERT_EQ(windowsOnScreen(scene).size(), open.size() - 1);
                }
                ASSERT_TRUE(front->isRemoved());
            }
            // A pause in the pair must give the normal speed back, whether it was opened first or
            // second.
            ASSERT_EQ(director().timeScale(), 1);
        }
    EXPECT_TRUE(game.canFight());
}

TEST(Windows, ATutorialFollowsEachOfTheFirstFourWaves) {
    Runner fresh;
    GameScene& scene = fresh.launchInto<GameScene>();
    fresh.wait(2);
    EXPECT_TRUE(fresh.find("Tap the screen to attack."));
    fresh.tap(Vec2{320, 900});
    // The tap lands on the field while the tutorial is open, so it must not count as an attack.
    EXPECT_EQ(fresh.get(keys::tapTimes), 0);
    fresh.tap(Browsing::ok);

    scene.tapDamage = 1e6;
    // The second value is the gauge that the tutorial must have filled by the time it is shown, or
    // null if it fills none.
    const std::pair<const char*, const keys::IntKey*> lessons[] = {{"opening the menu", nullptr},
                                                                   {"Lightning of Legend", &keys::skillATime},
                                                                   {"S.W.A.T joins", &keys::skillCTime},
                                                                   {"Fever of Legend", &keys::skillBTime}};
    for (const auto& [words, meter] : lessons) {
        ASSERT_TRUE(fresh.waitUntil([&] { return fresh.find(Browsing::ok).has_value(); })) << words;
        fresh.wait(0.5);
        EXPECT_TRUE(fresh.showsText(words)) << words;
        EXPECT_TRUE(!meter || fresh.get(*meter) == meter->max) << words;
        EXPECT_EQ(scene.MEState, GameScene::MenuState::Closed);
        fresh.tap(Browsing::ok);
        // The menu is left open on purpose: the next round expects the coming tutorial to have
        // closed it.
        fresh.tap("cm_menuBtn.png");
        EXPECT_EQ(scene.MEState, GameScene::MenuState::Open);
        scene.tapDamage = 1e6;
    }
    // The battle goes on past the four waves, and no fifth tutorial may appear.
    ASSERT_TRUE(fresh.waitUntil([&] { return fresh.get(keys::stageMonster) == 7; }));
    EXPECT_FALSE(fresh.find(Browsing::ok));
}

// The soldier clears a wave every few seconds whatever the player does, and each wave owes the next tutorial.
TEST(Windows, ATutorialLeftOpenForAMinuteHoldsTheNextUntilItIsClosed) {
    Runner fresh;
    GameScene& scene = fresh.launchInto<GameScene>();
    // The words to look for, the key that records the tutorial as shown, and the gauge that it
    // fills, if any.
    struct Lesson {
        const char* words;
        const keys::IntKey* shown;
        const keys::IntKey* meter;
    };
    const Lesson lessons[] = {{"Tap the screen to attack.", &keys::firstBoot, nullptr},
                              {"opening the menu", &keys::tutorialMenu, nullptr},
                              {"Lightning of Legend", &keys::tutorialLight, &keys::skillATime},
                              {"S.W.A.T joins", &keys::tutorialSwat, &keys::skillCTime},
                              {"Fever of Legend", &keys::tutorialFever, &keys::skillBTime},
                              {"Even when you do not have the app running", &keys::tutorialGold, nullptr}};
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.words);
        // The loop variable refers into the array, so its address plus one is the next lesson. The
        // last lesson has none and gets null.
        const Lesson* next = &lesson + 1 == std::end(lessons) ? nullptr : &lesson + 1;
        ASSERT_TRUE(fresh.waitUntil([&] { return fresh.find(Browsing::ok).has_value(); }));
        const int kills = fresh.get(keys::killMonster);
        // A minute away brings gold to collect, which the last one explains.
        if (next == &lessons[5])
            fresh.foreground(60);
        fresh.wait(60);
        // At least twelve kills in the minute prove that the battle went on behind the window, so
        // that the next tutorial had come due.
        ASSERT_GE(fresh.get(keys::killMonster), kills + 12);
        // The tutorials that are owed must wait their turn and not stack on this one.
        EXPECT_EQ(windowsOnScreen(scene).size(), 1);
        EXPECT_TRUE(fresh.showsText(lesson.words));
        EXPECT_EQ(fresh.get(*lesson.shown), 1);
        EXPECT_TRUE(!lesson.meter || fresh.get(*lesson.meter) == lesson.meter->max);
        // A tutorial that is held back is not yet recorded as shown. That happens when it appears.
        EXPECT_TRUE(!next || fresh.get(*next->shown) == 0);
        fresh.tap(Browsing::ok);
        if (next) {
            fresh.wait(0.5); // The one held comes at once.
            EXPECT_TRUE(fresh.showsText(next->words)) << next->words;
            EXPECT_FALSE(fresh.showsText(lesson.words));
        }
    }
    fresh.wait(60);
    EXPECT_FALSE(fresh.find(Browsing::ok));
}

struct EveryScreen : testing::TestWithParam<std::tuple<engine::Language, int>> {
    // The node's own rectangle carried over to the screen, so boxes under different parents can be
    // compared.
    static engine::Rect boxOf(const Node& node) {
        return node.toScreen().bounds(engine::Rect::of(node.size()));
    }

    // Allows one unit on each side for rounding: a box that sticks out by half a unit still
    // passes, one that sticks out by two does not.
    static bool holds(const engine::Rect& outer, const engine::Rect& inner) {
        return outer.contains(inner.min + Vec2{1, 1}) && outer.contains(inner.max - Vec2{1, 1});
    }

    /// The front window is on the screen and its texts are inside it; then `button` is tapped.
    void inspectAndChoose(std::string_view button) {
        game.wait(0.6);
        const auto open = windowsOnScreen(game.main());
        // A failure here leaves only this helper, and the test goes on with its next step.
        ASSERT_FALSE(open.empty()) << button;
        Sprite& frame = open.back()->frame();
        SCOPED_TRACE(frame.picture().name());
        EXPECT_TRUE(holds(engine::Rect::of(director().winSize()), boxOf(frame)));
        for (const NodeInfo& node : listNodes(frame))
            EXPECT_TRUE(node.kind != NodeInfo::Kind::Text || holds(boxOf(frame), boxOf(*node.node)))
                << node.name;
        game.draw();
        game.choose(button);
    }

    // gtest sets the parameter before it builds the fixture, so a member's initializer may read
    // it.
    Browsing game{{.language = std::get<0>(GetParam()), .height = std::get<1>(GetParam())}};
};

TEST_P(EveryScreen, FitsAndCanBeLeftByItsButtons) {
    game.set(keys::level, 100);
    game.set(keys::story, 2);
    game.set(keys::orb, 50);
    GameScene& scene = game.startAt(Browsing::Tab::Hero);
    game.press(scene.prestigeBtn);
    // The first answer leads on to a second window, which is declined.
    inspectAndChoose(game.longButton);
    inspectAndChoose(game.no);
    game.openTab(Browsing::Tab::Boost);
    game.choose("boost_gachaBtn.png");
    inspectAndChoose(game.yes);
    // The result of the draw comes only after this wait, in a window of its own.
    game.wait(3.5);
    inspectAndChoose(game.ok);
    game.openTab(Browsing::Tab::Shop);

    game.choose("cm_settingBtn.png");
    // Opening the settings must close the menu that the shop tab had open.
    EXPECT_EQ(scene.MEState, GameScene::MenuState::Closed);
    for (const char* icon : {"setting_stats.png", "setting_event.png"}) {
        // Inspects the settings window and opens the next one from it. Closing that one brings the
        // settings back for the next round.
        inspectAndChoose(icon);
        inspectAndChoose(game.close);
    }
    inspectAndChoose(game.close);

    scene.onAlertReview();
    inspectAndChoose(game.longButton);
    scene.onAlertVideo();
    inspectAndChoose(game.no);
    game.choose("info_pause_btn.png");
    // The share button needs a screen higher than 860, so it is there at 1136 and missing at 853.
    EXPECT_EQ(game.find("pause_twBtn.png").has_value(), scene.winHeight > 860);
    game.choose("pause_playBtn.png");
    EXPECT_TRUE(game.canFight());
}

TEST_P(EveryScreen, ATutorialLeavesItsFingerInSight) {
    // Marked as not yet shown, so that the battle brings these tutorials on again.
    for (const auto& shown : {keys::tutorialMenu, keys::tutorialLight, keys::tutorialSwat,
                              keys::tutorialFever, keys::tutorialGold})
        game.set(shown, 0);
    game.set(keys::level, 100);
    GameScene& scene = game.start(Playing::Soldier::Shooting);
    for (const char* finger : {"sita", "yoko", "yoko", "yoko", "tate"}) {
        // After the fever tutorial only the one about gold is left, and it needs a minute away
        // from the game.
        if (game.get(keys::tutorialFever) != 0)
            game.foreground(60);
        ASSERT_TRUE(game.waitUntil([&] { return game.find(game.ok).has_value(); }));
        game.wait(0.6);
        const auto hand = game.find(fmt::format("tutorial_yubi_{}.png", finger));
        ASSERT_TRUE(hand) << finger;
        const Sprite& frame = scene.tutorialLayer->frame();
        // The finger may stand above or below the window but not over it: the centres must be half
        // of both heights apart, less one unit. Heights of 100 and 300 need at least 199.
        EXPECT_GE(std::abs(hand->center.y - game.centerOf(frame).y) + 1,
                  (hand->size.height + frame.height()) / 2)
            << finger;
        inspectAndChoose(game.ok);
    }
}

// The last list varies fastest, so with two heights half the index is the language's place: index
// 3 gives Language1Height853. A third height would need a division by three.
INSTANTIATE_TEST_SUITE_P(LanguagesAndHeights, EveryScreen,
                         testing::Combine(testing::Values(engine::Language::Chinese,
                                                          engine::Language::English,
                                                          engine::Language::Japanese),
                                          testing::Values(1136, 853)),
                         [](const auto& screen) {
                             return fmt::format("Language{}Height{}", screen.index / 2,
                                                std::get<1>(screen.param));
                         });

} // namespace
} // namespace vortanel
