#include "Classes/common/ModalWindow.h"
#include "Classes/game/GameScene.h"
#include "Classes/story/EpisodeScene.h"
#include "tools/bench/HeavyScene.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Tour.h"

namespace vortanel::bench {
namespace {

using Tab = Player::Tab;

/// Buys a level of the hero and of a member, and then holds each button, as a player buys.
void shop(Tour& tour, Player& game) {
    GameScene& scene = tour.scene();
    const int hero = game.get(keys::level), member = game.get(keys::partyLevel[0]);
    scene.gold = 1e60;
    for (const auto& [tab, row] :
         {std::pair{Tab::Hero, &scene.heroRows[GameScene::HeroRow]}, {Tab::Party, &scene.partyRowNodes[0]}}) {
        tour.openTab(tab);
        tour.play(0.5);
        tour.hold(*row->button, 0.1);
        tour.play(0.5);
        tour.hold(*row->button, 2);
        tour.play(0.5);
    }
    require(game.get(keys::level) > hero + 1 && game.get(keys::partyLevel[0]) > member + 1, "a purchase");
    scene.onMenuClose();
    tour.play(1);
}

/// Meets a boss and runs from it, then meets it again and kills it, and follows it into its episode.
void fightBosses(Tour& tour, Player& game) {
    constexpr int bossStage = 54, lastWave = 10;
    GameScene& scene = tour.scene();
    const auto isBossUp = [&] { return scene.bossFight && scene.isGateOpen(); };
    const auto leadUpToBoss = [&] {
        tour.fightUntil([&] { return scene.isGateOpen() && !scene.bossFight; }, "a wave");
        game.set(keys::stage, bossStage);
        game.set(keys::stageMonster, lastWave - 1);
        tour.fightUntil(isBossUp, "a boss");
        // Tough enough to be fought for a while: the party alone would kill it within a second or two.
        scene.bossHp = scene.bossHpMax *= 1000;
    };

    leadUpToBoss();
    constexpr std::string_view escapeButton = "info_escape_btn2.png";
    tour.fightUntil([&] { return game.find(escapeButton).has_value(); }, "the escape button");
    game.tap(escapeButton);
    tour.play(0.5);
    require(game.pressAny({buttons::yes.normal}), "the question whether to run");
    tour.playUntil([&] { return tour.heard("seBossEscape.mp3"); }, "the escape");
    // The boss fades out before the waves begin again from the first, which would undo a wave set earlier.
    tour.playUntil([&] { return game.get(keys::stageMonster) == 1; }, "the waves after the escape");
    tour.play(1);

    leadUpToBoss();
    tour.fight(2);
    scene.tapDamage = 2 * scene.bossHp;
    tour.fightUntil([&] { return tour.heard("seDead.mp3"); }, "a boss's death");
    tour.playUntil([&] { return game.scene<EpisodeScene>() != nullptr; }, "the episode after the boss");
}

} // namespace

// From the splash's second frame, through every attack, skill, panel, tab and window once, buying, a share,
// and a boss run from and one killed, to the switch into its episode.
Figures measureFirstFrames(Player& game) {
    HeavyScene::prepareSave(game);
    game.set(keys::orb, 100);
    game.launch();
    Tour tour(game);
    tour.startCounting();
    tour.playUntil([&] { return game.scene<GameScene>() != nullptr; }, "the main scene");
    tour.playUntil([&] { return tour.scene().isGateOpen(); }, "the first wave");
    tour.fight(30);
    GameScene& scene = tour.scene();
    for (const auto skill : {&GameScene::onSkillA_Start, &GameScene::onSkillB_Start}) {
        (scene.*skill)();
        tour.fight(5);
    }
    shop(tour, game);
    tour.browseMenu();
    tour.look([&] { scene.onSettingOpen(); });
    for (const auto& [open, close] :
         {std::pair{&GameScene::onStatsBtnPressed, &GameScene::onStatsCloseBtnPressed},
          {&GameScene::onArchiveBtnPressed, &GameScene::onArchiveCloseBtnPressed}}) {
        scene.onSettingOpen();
        tour.play(1);
        (scene.*open)();
        tour.play(1.5);
        (scene.*close)();
        tour.play(1);
        scene.onSettingCloseBtnPressed();
        tour.play(1);
    }
    tour.look([&] {
        scene.onGachaBtnPressed();
        tour.play(1);
        require(game.pressAny({buttons::yes.normal}), "the capsules");
        tour.play(6);
    });
    for (const auto window :
         {&GameScene::onPauseMenu, &GameScene::onPrestageAlert, &GameScene::onPrestageAlertStoryChoice,
          &GameScene::onAlertVideo, &GameScene::onAlertReview, &GameScene::onAlertSingle,
          &GameScene::onAlertAutoRemove})
        tour.look([&] {
            (scene.*window)();
            require(game.hasWindow(), "a window");
        });
    tour.look([&] { scene.onChargedCoinBtn(); }); // A button that glows, rather than a window.
    require(game.pressAny({"cm_cameraBtn.png"}), "the camera");
    tour.playUntil([&] { return tour.heard("openTweetDialog"); }, "a share");
    tour.play(5);
    fightBosses(tour, game);
    return {{"frameCpuMaxMs", tour.worstFrame(),
             "the worst frame's main-thread processor time but a switch's, from the splash's second through "
             "every screen, buying, the alerts, a share, a boss's escape and a boss's death"}};
}

// From the splash, through the switch into the story, the first episode's chat and balloons and back, and
// through an ending.
Figures measureStoryFrames(Player& game) {
    HeavyScene::prepareSave(game);
    Tour tour(game);
    game.launch();
    const auto story = [&] { return game.scene<EpisodeScene>(); };
    const auto isEnding = [&] {
        return story() && story()->currentStep() &&
               story()->currentStep()->kind == StoryStepKind::EpisodeEnding;
    };
    for (const int episode : {1, finalEpisodeNo}) {
        tour.playUntil([&] { return game.scene<GameScene>() != nullptr; }, "the main scene");
        tour.play(3);
        game.set(keys::episodeNo, episode);
        game.set(keys::story, StoryA);
        tour.scene().onEventView();
        tour.playUntil([&] { return story() != nullptr; }, "an episode");
        tour.startCounting();
        for (const double end = game.time() + 300; story() && !isEnding(); game.readOn()) {
            require(game.time() < end, "the end of an episode");
            tour.play(0.3);
        }
        if (episode == finalEpisodeNo) {
            require(isEnding(), "an ending");
            tour.play(12);
        }
        tour.stopCounting();
    }
    return {
        {"storyFrameCpuMaxMs", tour.worstFrame(),
         "the worst frame's main-thread processor time but a switch's, through an episode's chat, balloons and "
         "an ending"},
        {"switchCpuMaxMs",
         tour.worstSwitch({"SplashScene>GameScene", "GameScene>EpisodeScene", "EpisodeScene>GameScene"}),
         "the worst main-thread processor time of a frame that switches scenes, making the new one and drawing "
         "its first frame: splash to main, main to an episode, an episode back"}};
}

} // namespace vortanel::bench
