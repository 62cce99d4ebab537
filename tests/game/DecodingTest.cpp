#include "Classes/game/GameScene.h"
#include "Classes/story/EpisodeScene.h"
#include "engine/core/Assets.h"
#include "engine/render/Renderer.h"
#include "tools/player/Player.h"

#include <gmock/gmock.h>

namespace vortanel {
namespace {

/// Draws every frame, as the game does, and keeps the pictures that had to be decoded as they were drawn
/// without having been asked for. One still waiting its turn in the preload queue was asked for: the clock
/// here runs ahead of the decoders, which a slow machine may keep from reaching it in time.
class Watching : public Player {
public:
    /// `meanwhile` is called before every frame.
    void watch(
        double seconds, const std::function<void()>& meanwhile = [] {}) {
        for (const double end = time() + seconds; time() < end;) {
            meanwhile();
            wait(1.0 / 60);
            std::set<std::string, std::less<>> queued;
            for (const engine::Picture* picture : engine::assets().preloads())
                queued.emplace(picture->name());
            engine::director().draw(renderer());
            for (const std::string& name : renderer().textures().takeDecodedUnasked())
                if (!queued.contains(name))
                    unasked.insert(name);
        }
    }
    void watchUntil(const std::function<bool()>& condition) {
        for (const double end = time() + 60; !condition() && time() < end;)
            watch(0.1);
        ASSERT_TRUE(condition());
    }
    /// Every blow kills.
    void fightUntil(const std::function<bool()>& condition) {
        for (const double end = time() + 120; !condition() && time() < end;)
            watch(0.1, [this] {
                if (GameScene* main = scene<GameScene>()) {
                    main->tapDamage = 1e30;
                    strike();
                }
            });
        ASSERT_TRUE(condition());
    }
    /// Holds a button down over drawn frames, as a finger does, so that its pressed picture is shown.
    bool hold(const engine::Node& button) {
        if (!reaches(button))
            return false;
        const engine::Vec2 center = centerOf(button);
        down(center);
        watch(0.2);
        up(center);
        return true;
    }
    /// Lets what was opened show, and closes any window as a player would.
    void look() {
        watch(1.5);
        for (int tries = 0; hasWindow() && tries < 5; ++tries) {
            declineWindow();
            watch(1);
        }
    }

    std::set<std::string> unasked;
};

// A picture that nothing asked for ahead is decoded on the main thread as it is first drawn, and that frame
// is dropped. From a cold start through the battle and its skills, every window, a purchase in every tab,
// a boss that is fled and one that is beaten.
TEST(Decoding, EveryPictureThatTheMainSceneDrawsWasAskedForAhead) {
    Watching game;
    for (const auto& key : {keys::firstBoot, keys::campaignCheck, keys::tutorialMenu, keys::tutorialLight,
                            keys::tutorialSwat, keys::tutorialFever, keys::tutorialGold})
        game.set(key, 1);
    game.set(keys::saveTime, Runner::Options{}.startTime);
    game.set(keys::goldStr, "1000000000");
    game.set(keys::orb, 100);
    game.set(keys::dia, 100);
    game.set(keys::stage, 2);
    game.launch();
    game.watchUntil([&] { return game.scene<GameScene>() && game.scene<GameScene>()->isGateOpen(); });
    GameScene& scene = *game.scene<GameScene>();
    for (const auto skill : {&GameScene::onSkillA_Start, &GameScene::onSkillB_Start}) {
        (scene.*skill)();
        game.watch(5, [&] { game.strike(); });
    }

    // The windows that a touch opens, then those that the game opens of itself, or at a level that would
    // make short work of the boss.
    for (const auto* button : {"info_pause_btn.png", "cm_settingBtn.png"}) {
        EXPECT_TRUE(game.pressAny({button})) << button;
        game.look();
    }
    using Tab = Player::Tab;
    for (int touches = 0; !game.openTab(Tab::Boost) && touches < 4; ++touches)
        game.watch(0.5);
    game.watch(0.5);
    EXPECT_TRUE(game.pressAny({"boost_gachaBtn.png"}));
    game.watch(1);
    EXPECT_TRUE(game.pressAny({"cm_alertBtn_yes.png"}));
    game.watch(6);
    game.look();
    for (const auto window :
         {&GameScene::onPrestageAlert, &GameScene::onPrestageAlertStoryChoice, &GameScene::onAlertVideo,
          &GameScene::onAlertReview, &GameScene::onChargedCoinBtn}) {
        (scene.*window)();
        game.look();
    }

    const std::pair<Tab, const PanelRow*> tabs[] = {{Tab::Hero, &scene.heroRows[0]},
                                                    {Tab::Party, &scene.partyRowNodes[0]},
                                                    {Tab::Boost, &scene.boostRowNodes[0]},
                                                    {Tab::Shop, nullptr}};
    for (const auto& [tab, row] : tabs) {
        for (int touches = 0; !game.openTab(tab) && touches < 4; ++touches)
            game.watch(0.5);
        game.watch(0.5);
        for (int touches = 0; row && touches < 4; ++touches)
            game.pressInPanel(*row->button);
        if (row) {
            EXPECT_TRUE(game.hold(*row->button));
        }
        game.watch(2);
    }
    EXPECT_TRUE(game.pressAny({"cm_tab_closeOn.png"}));
    game.watch(1);

    game.fightUntil([&] { return game.find("info_escape_btn2.png").has_value(); });
    game.watch(1);
    EXPECT_TRUE(game.pressAny({"info_escape_btn2.png"}));
    game.watch(0.5);
    EXPECT_TRUE(game.pressAny({"cm_alertBtn_yes.png"}));
    game.watch(2);
    game.fightUntil([&] { return game.scene<EpisodeScene>() != nullptr; });

    EXPECT_THAT(game.unasked, testing::IsEmpty());
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

} // namespace
} // namespace vortanel
