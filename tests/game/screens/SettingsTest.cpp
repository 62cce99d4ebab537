/*
 * Plays through the settings window and the screens behind it by tapping pictures, then compares
 * saved keys, sound volumes, shown texts and recorded events. Most tests go through openSettings,
 * which also starts the game, so a key that must be in force at the start is set before that call.
 * The archive and story tests follow the delayed switch from the battle to an episode, which has
 * to get along with a dying boss, a pause and timers that are already armed.
 */
#include "Classes/app/BuildSettings.h"
#include "tests/game/Browsing.h"

namespace vortanel {
namespace {

void openSettings(Browsing& game) {
    game.start();
    game.choose("cm_settingBtn.png");
}

TEST(Settings, VolumesGoRoundAndSwitchesFlip) {
    Browsing game;
    openSettings(game);
    // Each tap lowers a setting by one and goes from 0 back to 2, so three taps from 2 give 1, 0
    // and 2. Music and effects are equally loud at LOW, but at HIGH the effects stop at 0.8.
    const std::tuple<int, const char*, float, float> steps[] = {
        {1, "LOW ●◯", 0.4f, 0.4f}, {0, "NONE ◯◯", 0, 0}, {2, "HIGH ●●", 1, 0.8f}};
    for (const auto& [setting, caption, music, effects] : steps) {
        game.tap("setting_bgm.png");
        game.tap("setting_se.png");
        EXPECT_EQ(std::pair(game.get(keys::bgmVol), game.get(keys::seVol)), std::pair(setting, setting));
        EXPECT_EQ(std::tuple(audio().musicVolume(), game.main().bgmVolume, audio().effectsVolume()),
                  std::tuple(music, music, effects));
        EXPECT_TRUE(game.find(fmt::format("BGM : {}", caption)) &&
                    game.find(fmt::format("SE : {}", caption)));
    }

    // The saved value counts the other way round from the caption: the first tap saves 1 and reads
    // OFF, the second saves 0 and reads ON.
    for (const auto& [icon, key, name] :
         {std::tuple("setting_notifi.png", keys::notification, "NOTIFICATION"),
          std::tuple("setting_rate.png", keys::criticalFlash, "CRITICAL")})
        for (const int off : {1, 0}) {
            game.tap(icon);
            EXPECT_EQ(game.get(key), off);
            EXPECT_TRUE(game.find(fmt::format("{} : {}", name, off ? "OFF" : "ON")));
        }
}

TEST(Settings, AVolumeThatPlayCannotSetReadsAsTheNearestSetting) {
    Browsing game;
    game.set(keys::bgmVol, 7);
    game.set(keys::seVol, -3);
    openSettings(game);
    EXPECT_EQ(std::tuple(audio().musicVolume(), game.main().bgmVolume, audio().effectsVolume()),
              std::tuple(1, 1, 0));
    EXPECT_TRUE(game.find("BGM : HIGH ●●") && game.find("SE : NONE ◯◯"));
    // The tap counts on from the nearest setting, not from the saved number: 7 reads as 2 and goes
    // to 1, -3 reads as 0 and goes round to 2.
    game.tap("setting_bgm.png");
    game.tap("setting_se.png");
    EXPECT_EQ(std::pair(game.get(keys::bgmVol), game.get(keys::seVol)), std::pair(1, 2));
}

TEST(Settings, EveryLinkIconButTheLastOpensItsOwnPage) {
    // The build settings are shared by the whole process, so a full copy is kept and put back
    // before the checks.
    const BuildSettings usual = buildSettings();
    buildSettings().accountLinks = {"first", "second"};
    for (int app = 0; app < 3; ++app)
        buildSettings().recommendedApps[app].link = std::to_string(app + 1);
    Browsing game;
    openSettings(game);
    for (const char* icon : {"twitter", "fb", "rcApp01", "rcApp02", "rcApp03", "rcApp04"})
        game.tap(fmt::format("setting_{}.png", icon));
    buildSettings() = usual;

    std::string links;
    // The links have distinct names, so the joined string shows both which pages opened and in
    // what order. The sixth icon, rcApp04, must add nothing to it.
    for (const TimedEvent& link : game.take(engine::EventKind::Link))
        links += link.name + ' ';
    EXPECT_EQ(links, "first second 1 2 3 ");
}

TEST(Settings, DoNotOpenAgainThroughTheGapBetweenSlidingPanels) {
    Browsing game;
    openSettings(game);
    // Holding the first layer lets the last line tell it from a second window built in its place.
    const auto first = game.main().settingLayer;
    game.choose("setting_event.png");
    game.tap(Browsing::close);
    game.wait(0.2);
    game.tap("setting_stats.png");
    // Twelve frames cover a fifth of a second of the slide, with a tap on the button under the
    // panels in each.
    for (int frame = 0; frame < 12; ++frame) {
        game.wait(1.0 / 60);
        game.tap("cm_settingBtn.png");
    }
    EXPECT_EQ(game.main().settingLayer, first);
}

TEST(Statistics, EachFigureIsInItsRowAndReadAfresh) {
    Browsing game({.language = engine::Language::Japanese});
    openSettings(game);
    // The figures are set while the settings are already open, so the rows are right only if they
    // are read when the statistics open. The keys get 1 to 6 in this order, while the rows have
    // their own: 1500 gold reads "1.50 K" and 12.3 reads "12".
    for (int value = 1; const auto& key : {keys::tapTimes, keys::killMonster, keys::totalOrb, keys::bestLevel,
                                           keys::bestStage, keys::prestageTimes})
        game.set(key, value++);
    game.set(keys::totalGold, 1500);
    game.set(keys::totalDia, 12.3f);
    game.choose("setting_stats.png");
    for (int row = 0; const char* text : {"1 回", "2 匹", "1.50 K", "12", "3", "Lv.4", "5", "6 回"})
        EXPECT_EQ(game.main().statValueLabels[row++]->text(), text);
}

TEST(Archive, ListsOnlyEpisodesSeenAndReplaysThem) {
    Browsing game({.height = 853});
    // Titles count from one and keys from zero: 1 is Episode 2 and 12 is Episode 13. Episode 1 is
    // listed too, though no key is set for it here.
    for (const int seen : {1, 12})
        game.set(keys::episodeCheck[seen], 1);
    openSettings(game);
    game.choose("setting_event.png");
    std::vector<std::string> titles;
    Ref<Node> lastButton;
    for (const NodeInfo& node : listNodes(*game.main().eventArchiveLayer))
        if (node.kind == NodeInfo::Kind::Text)
            titles.push_back(node.name);
        else if (node.name == "event_playBtn.png")
            lastButton = node.node;
    EXPECT_THAT(titles, testing::ElementsAre("EVENT ARCHIVES", "STATE OF KANSAS", "Episode 1",
                                             "STATE OF UTAH", "Episode 2", "OVAL OFFICE", "Episode 13"));

    game.tap(game.reach(*lastButton));
    // The switch comes about three and a half seconds after the tap. The music has to stop before
    // it.
    game.wait(3.4);
    EXPECT_TRUE(game.isInMain());
    EXPECT_FALSE(audio().isMusicPlaying());
    game.wait(0.2);
    EXPECT_EQ(game.sceneName(), "EpisodeScene");
    EXPECT_EQ(game.get(keys::episodeNo), 12);
}

TEST(Archive, AReplayNeverCostsTheEpisodeOfADyingBoss) {
    // The delays put the replay's tap at different moments of the boss's death. Whichever switch
    // comes first, the saved episode must be the boss's own, and the stage must have gone from 5
    // to 6.
    for (const double delay : {0.1, 3.5, 6.3, 7.0}) {
        SCOPED_TRACE(delay);
        Browsing game;
        game.setWave(5, 10);
        openSettings(game);
        game.choose("setting_event.png");
        game.main().bossHp = 0;
        game.main().onDamageBossHerasu();
        game.wait(delay);
        game.tap("event_playBtn.png");
        ASSERT_TRUE(game.waitUntil([&] { return !game.isInMain(); }));
        EXPECT_EQ(game.get(keys::episodeNo), 2);
        EXPECT_EQ(game.get(keys::stage), 6);
    }
}

// The switch runs on the game's clock, under a shield that would hide the way out of the pause.
TEST(Archive, StartsNoEpisodeWhileTheGameIsPaused) {
    Browsing game;
    game.start();
    game.tap("info_pause_btn.png");
    game.main().onArchivePlayBtnPressed(0); // As a touch that slipped past the pause would.
    game.tap("pause_playBtn.png");
    // Longer than a replay needs to leave the battle, so a switch that the pause had merely put
    // off would show.
    game.wait(5);
    EXPECT_TRUE(game.isInMain());
    EXPECT_TRUE(game.canFight());
}

TEST(StorySwitch, StartsOnceAndEndsAllThatTheBattleHadArmed) {
    Browsing game;
    for (const auto& level : keys::partyLevel)
        game.set(level, 1);
    game.setWave(69, 1);
    // Shared ownership keeps the old scene alive after the switch, so the late callback cannot
    // stay silent merely because its scene was destroyed.
    const auto scene = std::static_pointer_cast<GameScene>(game.start().shared_from_this());
    game.wait(18);
    bool ranLate = false;
    scene->after(3.51f, [&] { ranLate = true; });
    scene->onEventView();
    game.wait(1);
    const auto children = scene->children().size();
    // A second request during the switch must add no second cover, which the count of children
    // would show.
    scene->onEventView();
    EXPECT_EQ(scene->children().size(), children);

    game.wait(10);
    EXPECT_EQ(game.sceneName(), "EpisodeScene");
    EXPECT_FALSE(ranLate);
}

} // namespace
} // namespace vortanel
