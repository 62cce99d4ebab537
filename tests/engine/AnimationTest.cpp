/*
 * Plays a small made-up animation on a test stage and compares the top row of the screen, frame by
 * frame, with short strings of colour letters. The fixture builds the set in memory, encodes it
 * and adds it as a file, so the tests go through the same loading as a real set. Damaged copies of
 * that set show what is reported as missing and what is drawn instead.
 */
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationPlayer.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

struct AnimationTest : DrawingTest {
    /// A white square that walks from the figure's origin to the right, 20 points a frame, and ends up green.
    AnimationSet walker() const {
        AnimationSet set{{addPicture("sheet.png", {"wg"})}, {{"walker/walk"}}};
        for (const float x : {0.f, 20.f, 40.f, 60.f}) {
            // The sheet has two cells side by side, white at 0 and green at 20. Just the frame at
            // x 60 takes the green one.
            const std::uint16_t left = x < 60 ? 0 : 20;
            set.clips[0].frames.push_back(
                {{left, 0, 20, 20, 1, 0, 0, -1, x - 10, 10, 255, 255, 255, 255, 0}});
        }
        return set;
    }
    Ref<AnimationPlayer> addPlayer(const std::string& name, const std::string& bytes) {
        addFile(name + ".ssbp", bytes);
        return stage().add(AnimationPlayer::create(name), {10, 90});
    }
    /// The top row of the screen in each of the next frames.
    std::string watch(int frames) {
        // A row is read before its frame is played, so the first shows the present state, and
        // afterwards the animation is one frame beyond the last row returned.
        std::string rows;
        for (; frames > 0; --frames, playFrames(1))
            rows += look().substr(0, 4) + ' ';
        return rows;
    }
};

TEST_F(AnimationTest, PlayedOnceItHoldsItsLastFrameAndPlayedForEverItWrapsRound) {
    const auto player = addPlayer("walker", walker().encode());
    // A player that has not been told to play draws nothing.
    EXPECT_EQ(look(), blank);
    player->playOnce("walker/walk");
    EXPECT_EQ(watch(5), "w... .w.. ..w. ...g ...g ");
    player->playForever("walker/walk");
    player->setOpacity(128);
    // Green does not appear: a loop returns to the first frame where playing once would reach the
    // fourth. The h is white at half opacity.
    EXPECT_EQ(watch(5), "h... .h.. ..h. h... .h.. ");
}

TEST_F(AnimationTest, TheStepTheTimeScaleAndAStopChangeThePaceWithoutAJump) {
    const auto player = addPlayer("walker", walker().encode());
    player->playForever("walker/walk");
    playFrames(1);
    player->setStep(0.5f);
    // At half a step the positions are 1 and 1.5, both showing the second frame, and the player is
    // left at 2.
    EXPECT_EQ(watch(2), ".w.. .w.. ");
    director().setTimeScale(0);
    EXPECT_EQ(watch(3), "..w. ..w. ..w. ");
    director().setTimeScale(2);
    // Half a step at double time is one whole frame, so 2 is followed by the wrap to 0, and the
    // stop then holds 1.
    EXPECT_EQ(watch(2), "..w. w... ");
    player->stop();
    EXPECT_EQ(watch(2), ".w.. .w.. ");
}

TEST_F(AnimationTest, WhatIsMissingOrDamagedIsReportedAndShowsNothing) {
    AnimationSet tornSheet = walker(), wrongSheet = walker(), noFrames = walker();
    tornSheet.sheets[0].resize(40);
    // The set has one sheet, at index 0, so 1 points past the end.
    wrongSheet.clips[0].sheet = 1;
    noFrames.clips[0].frames.clear();
    addPlayer("whole", walker().encode())->playOnce("walker/run");
    addPlayer("wrongSheet", wrongSheet.encode())->playOnce("walker/walk");
    addPlayer("noFrames", noFrames.encode())->playOnce("walker/walk");
    stage().add(AnimationPlayer::create("absent"))->playForever("walker/walk");
    addPlayer("tornSheet", tornSheet.encode())->playOnce("walker/walk");
    EXPECT_EQ(watch(2), ".... .... ");
    // A clip that a sound file lacks is reported by the clip's name, a bad or absent file by the
    // file's own.
    EXPECT_THAT(missing, testing::ElementsAre("walker/run", "wrongSheet.ssbp", "noFrames.ssbp", "absent.ssbp",
                                              "tornSheet.ssbp"));
}

TEST_F(AnimationTest, NoCutOrChangedByteCanCrashTheGame) {
    const AnimationSet set = walker();
    const std::string whole = set.encode();
    const std::size_t sheet = whole.find(set.sheets[0]);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A file cut short at whatever length must be refused. A changed byte may still give a
        // valid set, so that half just has to be survived.
        EXPECT_FALSE(AnimationLibrary::parse("cut", whole.substr(0, i))) << i;
        if (i > sheet && i < sheet + set.sheets[0].size())
            continue; // A picture has checksums of its own.
        std::string changed = whole;
        changed[i] = '\xff';
        addPlayer(std::to_string(i), changed)->playForever("walker/walk");
    }
    // Plays and draws the players, so that changed values which got through loading are put to use
    // too.
    watch(3);
    EXPECT_THAT(missing, testing::Contains("0.ssbp"));
}

} // namespace
} // namespace engine
