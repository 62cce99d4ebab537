/*
 * Opens episodes through a scripted reader and checks how scripted steps, touches, sound and the
 * crowd behave over time. The reader taps towards a named step, and the tests then compare elapsed
 * time, visible nodes, recorded sound events and saved values with what the script calls for.
 * Events pile up until they are taken, so tests that count them often clear them first. The chat
 * tests follow the first message's height on screen to see how far the list has moved.
 */
#include "tests/story/Reader.h"
#include "tests/support/ShareLink.h"

#include <gmock/gmock.h>

namespace vortanel {
namespace {

using engine::EventKind;

// Timing checks allow one and a half of these, 0.025 seconds, since a step can only change on a
// frame.
constexpr double frame = 1.0 / 60;

TEST(EpisodeScene, GoesBackToTheMainSceneWhenThereIsNoSuchEpisode) {
    // The numbers lie just outside what exists: episodes end at 13, and that one has stories 0 to
    // 2. 100 is also the number that leaving an episode saves.
    for (const auto& [episodeNo, storyNo] : {std::pair{-1, 0}, {14, 0}, {100, 0}, {13, 3}, {13, -1}}) {
        Reader reader;
        reader.open(episodeNo, storyNo);
        reader.wait(5.1);
        EXPECT_EQ(reader.sceneName(), "GameScene") << episodeNo << ' ' << storyNo;
        EXPECT_EQ(reader.get(keys::episodePlay), 0);
    }
}

TEST(EpisodeScene, TimedStepsLastAsLongAsTheirStaging) {
    struct Case {
        int episodeNo, storyNo;
        std::string_view from, to;
        double seconds;
    };
    for (const Case& c : {Case{0, 0, "onEpisode01_1", "onEpisode01_2", 5.5},
                          {9, 0, "onEpisode10_51", "onEpisode10_52", 2.5},
                          {10, 0, "onEpisode11_7", "onEpisode11_8", 10.5},
                          {12, 0, "onEpisode13_29", "onEpisode13_30", 3.8},
                          {13, 0, "onEpisodeFinalA_23", "onEpisodeFinalA_24", 7.5},
                          {13, 1, "onEpisodeFinalB_42", "onEpisodeFinalB_43", 9},
                          {13, 2, "onEpisodeFinalC_17", "onEpisodeFinalC_18", 3.95}}) {
        Reader reader;
        reader.open(c.episodeNo, c.storyNo);
        reader.readTo(c.from);
        const double start = reader.time();
        reader.readTo(c.to); // Taps all the while, to no effect.
        EXPECT_NEAR(reader.time() - start, c.seconds, 1.5 * frame) << c.from;
        reader.wait(0.5);
        // The background has to be back at exactly 320 half a second later, so a shake must
        // restore its place and not merely stop.
        EXPECT_EQ(reader.story().stageBg->position().x, 320) << "still shaking after " << c.from;
    }
}

TEST(EpisodeScene, ThePrologueRunsInSilenceUntilTheMailArrives) {
    Reader reader({.height = 853});
    reader.open(0);
    reader.wait(2 + 25);
    // Text nodes go by their displayed text, so the step's text is localized before the search.
    const auto page = reader.find(Localize::localize(reader.story().currentStep()->text));
    ASSERT_TRUE(page);
    EXPECT_LT(page->size.height, 853);
    reader.wait(5);
    EXPECT_TRUE(reader.showsText("present day"));
    EXPECT_FALSE(reader.showsText("Long, long ago"));
    // The waits so far add up to 35.9 seconds and the next one to 36.4, so mail and music must
    // both start between the two.
    reader.wait(3.9);
    EXPECT_FALSE(audio().isMusicPlaying());
    reader.wait(0.5);
    EXPECT_TRUE(reader.showsText("You got a mail."));
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST(EpisodeScene, ADoubleTapCountsOnceAndACancelledTouchNotAtAll) {
    Reader reader;
    reader.open(2);
    const auto tapTwice = [&](std::string_view button, std::string_view reached) {
        reader.wait(1.1);
        const std::string_view before = reader.stepId();
        const Vec2 point = reader.find(button).value().center;
        // Pressed on the button but released away from it, which must not count as a tap.
        reader.down(point);
        reader.up({320, 600});
        reader.wait(1);
        EXPECT_EQ(reader.stepId(), before);
        // Drops the sounds heard so far, so that a count made afterwards covers the double tap
        // alone.
        reader.takeEvents();
        reader.tap(point);
        reader.tap(point);
        reader.wait(1);
        EXPECT_EQ(reader.stepId(), reached);
    };

    reader.readTo("onLime03_3");
    tapTwice(Reader::next, "onLime03_5");
    EXPECT_EQ(reader.count(EventKind::Sound, "se_limeSend.mp3"), 1);
    tapTwice("line_close.png", "onEpisode03_1");
    // Had the second tap run the step again, its caption would stand there twice; the balloon
    // below is counted for the same reason.
    EXPECT_EQ(reader.findAll("IDAHO CEMETERY").size(), 1);
    reader.readTo("onEpisode03_2");
    tapTwice(Reader::balloon, "onEpisode03_3");
    EXPECT_EQ(reader.findAll("epsode_fukidashi.png").size(), 1);
}

TEST(EpisodeScene, SkipTogetherWithTheLastBalloonLeavesOnce) {
    Reader reader;
    reader.set(keys::episodeCheck[11], 1);
    reader.open(11);
    reader.readTo("onEpisode12_4");
    reader.wait(0.2);
    reader.tap(Reader::balloon);
    reader.tap(Reader::skip);
    // The flag is cleared at the tap itself, while the story is still on screen.
    EXPECT_EQ(reader.get(keys::episodePlay), 0);
    reader.wait(1);
    EXPECT_EQ(std::ranges::count(reader.nodes(), "cm_tapShield.png", &NodeInfo::name), 2)
        << "one parked, one for the exit";
    // Together with the second before, 3.1 seconds, just past the 3 that the exit takes. An exit
    // begun twice would show above as a third shield.
    reader.wait(2.1);
    EXPECT_EQ(reader.sceneName(), "GameScene");
}

TEST(EpisodeScene, NothingRunsOnTheEmptiedScene) {
    Reader reader;
    reader.set(keys::episodeCheck[11], 1);
    reader.open(11);
    reader.readTo("onEpisode12_1");
    reader.tap(Reader::skip);
    bool ran = false;
    reader.story().after(3, [&] { ran = true; }); // Due in the very frame in which the scene is emptied.
    reader.readToMainScene();
    EXPECT_FALSE(ran);
}

TEST(EpisodeScene, TheSlowExitFadesToTheMainScene) {
    Reader reader;
    reader.open(1);
    reader.readTo("onLime02_2");
    // Calls the story's own methods instead of tapping, to take the slower way out: still in the
    // story at 4.9 seconds, gone by 6.1.
    reader.story().onEpisodeBtnDelete();
    reader.story().onEventSkip();
    reader.wait(4.9);
    EXPECT_FALSE(reader.find(Reader::next));
    EXPECT_TRUE(reader.isInStory());
    reader.wait(1.2);
    EXPECT_EQ(reader.sceneName(), "GameScene");
    // No episode has this number, so the save no longer points at one.
    EXPECT_EQ(reader.get(keys::episodeNo), 100);
}

TEST(EpisodeScene, TheDoctorsMusicGivesWayToTheHerosAtTheSavedVolume) {
    Reader reader;
    reader.set(keys::bgmVol, 1);
    reader.open(5);
    reader.skipChat();
    reader.readTo("onEpisode06_1");
    // The forest music has to have stopped by now, and the main theme must start within the next
    // 1.1 seconds. Counting each exactly once shows that neither was started again in between.
    reader.wait(1.05);
    EXPECT_FALSE(audio().isMusicPlaying());
    reader.wait(1.1);
    EXPECT_EQ(reader.count(EventKind::Music, "bgmForest.mp3"), 1);
    EXPECT_EQ(reader.count(EventKind::Music, "bgm_main.mp3"), 1);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.3f);
}

TEST(EpisodeScene, SetsTheVolumesFromTheSettingsAndAnOddSettingAsTheNearest) {
    struct Case {
        int setting;
        float music, effects;
    };
    // Settings past either end are held to it: 5 sounds like 2, and -1 like 0.
    for (const Case& c : {Case{2, 0.6f, 0.8f}, {1, 0.3f, 0.4f}, {0, 0, 0}, {5, 0.6f, 0.8f}, {-1, 0, 0}}) {
        Reader reader;
        reader.set(keys::bgmVol, c.setting);
        reader.set(keys::seVol, c.setting);
        reader.open(1);
        EXPECT_FLOAT_EQ(audio().musicVolume(), c.music) << c.setting;
        // The story keeps a volume of its own, which must agree with the one in force.
        EXPECT_FLOAT_EQ(reader.story().bgmVolume, c.music) << c.setting;
        EXPECT_FLOAT_EQ(audio().effectsVolume(), c.effects) << c.setting;
    }
}

TEST(EpisodeScene, TheCrowdShufflesNearHomeUntilTheSceneIsLeft) {
    Reader reader;
    reader.open(1);
    // Measures the larger of the sideways and upright offsets, not the straight line, as the limit
    // of 16 holds for each direction by itself. A member at 15 and 15 is thus 15 away, not 21.
    const auto farthest = [&] {
        float distance = 0;
        for (int member = 0; member < crowdSize; ++member) {
            const Vec2 fromHome = reader.story().monsLayer[member]->position() - crowdPlaces[member].home();
            distance = std::max({distance, std::abs(fromHome.x), std::abs(fromHome.y)});
        }
        return distance;
    };
    float reached = 0;
    for (int second = 0; second < 120; ++second) {
        reader.wait(1);
        reached = std::max(reached, farthest());
    }
    EXPECT_LT(reached, 16) << "a step to 16 from home is turned round"; // 15 and a float's rounding
    EXPECT_GE(reached, 8) << "hardly moved";

    reader.story().onGameView(); // The step under way ends within a second, and no other begins.
    reader.wait(1.05);
    const Vec2 stopped = reader.story().monsLayer[0]->position();
    // The two waits come to 2.95 seconds. The story must still exist then, as its crowd is asked
    // for its position once more.
    reader.wait(1.9);
    EXPECT_EQ(reader.story().monsLayer[0]->position(), stopped);
}

TEST(Chat, LiftsTheListByEachRowOnceTheRowsFillTheView) {
    Reader reader;
    reader.open(4);
    const Script& script = *findScript(4, 0);
    const std::string first = Localize::localize(script.chat.steps.front().text);
    // The nodes are fetched anew on each call, so the height is the present one. The first message
    // must still be among them, since the result is used without a check.
    const auto firstRowY = [&] {
        const auto nodes = reader.nodes();
        return std::ranges::find(nodes, first, &NodeInfo::name)->center.y;
    };
    // The window's height less 11.4 u; rows reaching further down than this make the list move.
    const float usable = reader.story().winHeight - 4.5f * u - 3.9f * u - 3 * u;
    reader.readTo(script.chat.steps[1].id);
    bool lifted = false;
    // Starts at the third step, as the reader already stands at the second, and takes up to
    // twenty.
    for (const StoryStep& step : script.chat.steps.subspan(2, 20)) {
        reader.wait(0.2);
        // Both are noted before the step posts, so that the differences below belong to its row
        // alone.
        const float offset = reader.story().limeRowOffset, y = firstRowY();
        reader.readTo(step.id);
        reader.wait(0.2);
        // The growth of the offset is the new row's height. While the rows still fit, the first
        // message must stay put; after that it rises by this much, including for the row that
        // first overflows.
        const float row = reader.story().limeRowOffset - offset;
        const bool full = reader.story().limeRowOffset > usable;
        EXPECT_NEAR(firstRowY() - y, full ? row : 0, 0.5f) << step.id;
        lifted |= full;
    }
    // Without this the test would pass even if the rows never filled the view.
    EXPECT_TRUE(lifted);
}

TEST(EpisodeScene, TheCrowdIsUnseenUntilItIsSentIn) {
    for (const auto& [episodeNo, before, during] :
         {std::tuple{2, "onEpisode03_4", "onEpisode03_6"}, {10, "onEpisode11_6", "onEpisode11_8"}}) {
        Reader reader;
        // Counts by opacity, because members may be on the stage from the start while fully
        // transparent.
        const auto zombiesShown = [&] {
            return std::ranges::count_if(reader.nodes(), [](const NodeInfo& node) {
                return node.name.starts_with("zombie") && node.opacity > 0;
            });
        };
        reader.open(episodeNo);
        reader.readTo(before);
        EXPECT_EQ(zombiesShown(), 0);
        reader.readTo(during);
        EXPECT_EQ(zombiesShown(), crowdSize);
    }
}

TEST(Balloon, RevealsItsLettersAtThePaceOfTheLanguage) {
    // The line is twelve dots, and in Japanese a full stop as well; every other letter blips.
    for (const auto& [language, blips, lastBlip] : {std::tuple{engine::Language::English, 6, 0.075},
                                                    {engine::Language::Chinese, 6, 0.15},
                                                    {engine::Language::Japanese, 7, 0.24}}) {
        Reader reader({.language = language});
        reader.open(3);
        reader.readTo("onEpisode04_2");
        reader.wait(2);
        // Clears the blips of the previous line; the count and the last event below must belong to
        // the new one.
        reader.takeEvents();
        reader.readTo("onEpisode04_3");
        const double start = reader.time();
        reader.wait(1);
        // Blips fall on the odd letters. Of 12 letters that makes 6, the last on the 11th; of 13
        // it makes 7, the last on the 13th, hence the extra one in Japanese.
        EXPECT_EQ(reader.count(EventKind::Sound, "se_talk.mp3"), blips);
        EXPECT_NEAR(reader.takeEvents().back().time - start, lastBlip, 1.5 * frame);
    }
}

TEST(Chat, CanBeDraggedBackFromAnyCorner) {
    for (const Vec2 from : {Vec2{100, 500}, {540, 900}}) {
        Reader reader;
        reader.open(1);
        reader.readTo("onLime02_9");
        reader.wait(0.5);
        const std::string first = Localize::localize(findScript(1, 0)->chat.steps.front().text);
        const auto height = [&] {
            const auto nodes = reader.nodes();
            return std::ranges::find(nodes, first, &NodeInfo::name)->center.y;
        };
        const float before = height();
        // The list should follow the finger, so a drag of 200 lowers the first message's y by
        // about as much.
        reader.drag(from, from - Vec2{0, 200});
        EXPECT_NEAR(before - height(), 200, 15);
    }
}

// A flick may leave the list coasting or at rest anywhere, even in the empty part below the rows.
TEST(Chat, BringsEachMessageIntoViewAsItPosts) {
    const auto& steps = findScript(1, 0)->chat.steps;
    for (const float flick : {80.f, -80.f}) {
        SCOPED_TRACE(flick);
        Reader reader;
        reader.open(1);
        reader.readTo(steps[12].id);
        reader.wait(0.5);
        // One reader serves both passes: first the list is given 5 seconds to come to rest, then
        // the next message posts while it is still moving.
        for (const bool coasting : {false, true}) {
            Vec2 finger{320, 500};
            // Four moves of 80, one a frame, cover 320 in a fifteenth of a second, which makes
            // this a flick. The counter hides the constant of the same name, so the frame's length
            // is written out.
            reader.down(finger);
            for (int frame = 0; frame < 4; ++frame, reader.wait(1.0 / 60))
                reader.move(finger = finger + Vec2{0, flick});
            reader.up(finger);
            if (!coasting)
                reader.wait(5);
            // Relies on a further step after the current one, as the result of the search is
            // advanced and read unchecked.
            const StoryStep& next = *std::next(std::ranges::find(steps, reader.stepId(), &StoryStep::id));
            reader.readTo(next.id);
            reader.wait(3);
            const auto nodes = reader.nodes();
            const auto posted = std::ranges::find(nodes, Localize::localize(next.text), &NodeInfo::name);
            ASSERT_NE(posted, nodes.end());
            // The message must lie within the visible band, clear of 3.9 u at one end and 4.5 u at
            // the other, not merely exist.
            EXPECT_GT(posted->center.y, 3.9f * u);
            EXPECT_LT(posted->center.y, reader.story().winHeight - 4.5f * u);
        }
    }
}

TEST(Chat, SharesOnceAndThenTakesTapsAgain) {
    const test::ShareLink noLink("");
    Reader reader;
    reader.open(1);
    reader.readTo("onLime02_2");
    reader.takeEvents();
    reader.tap("line_tw.png");
    reader.tap("line_tw.png");
    // Tapped while the share is still under way, so it must not advance the chat. The last line
    // shows that taps work again afterwards.
    reader.tap(Reader::next);
    reader.wait(0.5);
    EXPECT_THAT(reader.takeSharedTexts(), testing::ElementsAre("[APP] VORTANEL\n#vortanel #VRTL"));
    EXPECT_EQ(reader.stepId(), "onLime02_2");
    reader.readTo("onLime02_3");
}

} // namespace
} // namespace vortanel
