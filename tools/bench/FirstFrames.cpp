#include "Classes/common/ModalWindow.h"
#include "Classes/game/GameScene.h"
#include "Classes/story/EpisodeScene.h"
#include "tools/bench/HeavyScene.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/RawQuads.h"
#include "tools/bench/Samples.h"
#include "tools/player/Player.h"

namespace vortanel::bench {
namespace {

using Tab = Player::Tab;

/// Half a frame.
constexpr double slowFrameMs = 8;

/// Plays the game as the host does, a frame drawn for every step, and keeps the worst frame.
class Tour {
public:
    explicit Tour(Player& game) : game_(game) {}

    GameScene& scene() const { return *game_.scene<GameScene>(); }
    double worstFrame() const { return worst_; }
    void startCounting() { counts_ = true; }
    void stopCounting() { counts_ = false; }

    /// `meanwhile` is called before every frame.
    void play(
        double seconds, const std::function<void()>& meanwhile = [] {}) {
        for (const double end = game_.time() + seconds; game_.time() < end;) {
            meanwhile();
            const engine::Scene* shown = director().scene().get();
            const double cpu = cpuMillisecondsOf([&] {
                game_.wait(engine::Director::frameSeconds);
                director().draw(game_.renderer());
            });
            if (cpu > slowFrameMs)
                engine::log("a frame at {:.2f} s takes {:.2f} ms", game_.time(), cpu);
            // The frame that switches scenes makes the next one, which is measured on its own.
            if (counts_ && director().scene().get() == shown)
                worst_ = std::max(worst_, cpu);
            finishDrawing();
        }
    }
    void playUntil(const std::function<bool()>& condition) {
        for (const double end = game_.time() + 30; !condition() && game_.time() < end;)
            play(engine::Director::frameSeconds);
    }
    void fight(double seconds) {
        play(seconds, [this, frame = 0]() mutable {
            if (frame++ % 4 == 0)
                game_.strike();
        });
    }

    /// Opens each tab and scrolls its list to the end and back.
    void browseMenu() {
        for (const Tab tab : {Tab::Hero, Tab::Party, Tab::Boost, Tab::Shop}) {
            for (int touches = 0; !game_.openTab(tab) && touches < 4; ++touches)
                play(0.5);
            play(0.5);
            const Vec2 grip = units(7, 8), far = units(7, 28);
            game_.drag(grip, far);
            play(0.5);
            game_.drag(far, grip);
            play(0.5);
        }
        scene().onMenuClose();
        play(1);
    }

    /// Opens a window, lets it show, and closes it as a player would.
    void look(const std::function<void()>& open) {
        open();
        play(1.5);
        for (int tries = 0; game_.hasWindow() && tries < 5; ++tries) {
            game_.declineWindow();
            play(1);
        }
    }

private:
    Player& game_;
    double worst_ = 0;
    bool counts_ = false;
};

} // namespace

// From a cold start, through every attack, skill, panel, tab and window once.
Figures measureFirstFrames(Player& game) {
    HeavyScene::prepareSave(game);
    game.set(keys::orb, 100);
    game.launch();
    Tour tour(game);
    tour.playUntil([&] { return game.scene<GameScene>() != nullptr; });
    tour.startCounting(); // Creating the scene is measured on its own, at start-up.
    tour.playUntil([&] { return tour.scene().isGateOpen(); });
    tour.fight(30);
    GameScene& scene = tour.scene();
    for (const auto skill : {&GameScene::onSkillA_Start, &GameScene::onSkillB_Start}) {
        (scene.*skill)();
        tour.fight(5);
    }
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
        game.pressAny({buttons::yes.normal});
        tour.play(6);
    });
    for (const auto window :
         {&GameScene::onPauseMenu, &GameScene::onPrestageAlert, &GameScene::onPrestageAlertStoryChoice,
          &GameScene::onAlertVideo, &GameScene::onAlertReview, &GameScene::onChargedCoinBtn})
        tour.look([&] { (scene.*window)(); });
    return {{"frameCpuMaxMs", tour.worstFrame(),
             "the worst frame's main-thread processor time, from a cold start through every screen"}};
}

// From the switch into the story, through the first episode's chat and balloons, and through an ending.
Figures measureStoryFrames(Player& game) {
    HeavyScene::prepareSave(game);
    Tour tour(game);
    game.launchInto<GameScene>();
    const auto story = [&] { return game.scene<EpisodeScene>(); };
    const auto isEnding = [&] {
        return story() && story()->currentStep() &&
               story()->currentStep()->kind == StoryStepKind::EpisodeEnding;
    };
    for (const int episode : {1, finalEpisodeNo}) {
        tour.playUntil([&] { return game.scene<GameScene>() != nullptr; });
        tour.play(3);
        game.set(keys::episodeNo, episode);
        game.set(keys::story, StoryA);
        tour.scene().onEventView();
        // As in the main scene, the frame that creates the scene is not counted.
        tour.playUntil([&] { return story() != nullptr; });
        tour.startCounting();
        for (const double end = game.time() + 300; story() && !isEnding() && game.time() < end;) {
            tour.play(0.3);
            game.readOn();
        }
        if (isEnding())
            tour.play(12);
        tour.stopCounting();
    }
    return {
        {"storyFrameCpuMaxMs", tour.worstFrame(),
         "the worst frame's main-thread processor time through an episode's chat, balloons and an ending"}};
}

} // namespace vortanel::bench
