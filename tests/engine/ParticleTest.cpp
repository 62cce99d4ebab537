/*
 * Plays particle systems from small definition files and judges them by what is drawn: `look`
 * gives the colours on the screen and `alive` the number of particles. Each test writes its
 * definition with `define`, adds the system to the stage and steps frames of a sixtieth of a
 * second.
 */
#include "engine/render/ParticleSystem.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

struct ParticleTest : DrawingTest {
    /// A file with one emitter of white squares.
    std::string define(const std::map<std::string, std::string>& keys) {
        addPicture("dot.png", {"w"});
        std::string xml =
            "<plist><dict><key>emitters</key><array><dict><key>texture</key><string>dot.png</string>";
        // The text goes in unescaped, so keys and values must be free of XML markup. Only "true"
        // becomes a boolean element.
        for (const auto& [key, value] : keys)
            xml +=
                "<key>" + key + "</key>" + (value == "true" ? "<true/>" : "<string>" + value + "</string>");
        addFile("test.plist", xml + "</dict></array></dict></plist>");
        return "test.plist";
    }
    // A particle is drawn as four vertices. The whole scene is recorded, so anything else drawn on
    // the stage would count too.
    int alive() { return static_cast<int>(record().vertices.size() / 4); }
};

TEST_F(ParticleTest, AParticleFliesFallsChangesColourAndTakesItsBurstWithIt) {
    const auto file = define({{"life", "2"},
                              {"speed", "40"},
                              {"gravityY", "-40"},
                              {"startColor", "#ffffffff"},
                              {"middleColor", "#ff0000ff"},
                              {"endColor", "#ff0000ff"}});
    // After one second the particle is at x = 10 + 40 = 50 and y = 90 - 40 / 2 = 70, which is the
    // third cell of the second row. That is half its life, when the middle colour is reached. The
    // 120th frame ends its life of two seconds, and the burst goes with it.
    const auto burst = stage().add(ParticleSystem::burst(file), {10, 90});
    EXPECT_EQ(look(), "w.... ..... ..... ..... .....");
    playFrames(60);
    EXPECT_EQ(look(), "..... ..r.. ..... ..... .....");
    playFrames(59);
    EXPECT_EQ(look(), "..... ..... ..... ..... ....r");
    playFrames(1);
    EXPECT_TRUE(burst->isRemoved());
}

TEST_F(ParticleTest, AnEndlessSystemKeepsItsCountUntilItIsStopped) {
    const auto file = define({{"count", "40"}, {"duration", "-1"}, {"prewarm", "true"}});
    const auto system = stage().add(ParticleSystem::burst(file), {50, 50});
    EXPECT_NEAR(alive(), 40, 1);
    // One hour of frames, long enough for a small error in the rate of emission to show in the
    // count.
    playFrames(3600 * 60);
    EXPECT_NEAR(alive(), 40, 1);
    // Stopping ends the supply but lets living particles finish. Their ages are spread evenly, so
    // half of them are left after half a second and none after 61 frames.
    system->stop();
    playFrames(30);
    EXPECT_NEAR(alive(), 20, 1);
    playFrames(31);
    EXPECT_EQ(alive(), 0);
    system->restart();
    EXPECT_NEAR(alive(), 40, 1);
}

TEST_F(ParticleTest, AbsurdAndDamagedDefinitionsDoNoHarm) {
    stage().add(ParticleSystem::create(define({{"count", "99999"},
                                               {"duration", "-1"},
                                               {"life", "0"},
                                               {"lifeVariance", "-5"},
                                               {"speed", "nan"}})),
                {50, 50});
    addFile("torn.plist", "<plist><dict><key>emit");
    const auto torn = stage().add(ParticleSystem::burst("torn.plist"));
    playFrames(60);
    // The count of 99999 is cut to 2000, and the torn system adds nothing to it.
    EXPECT_NEAR(alive(), 2000, 1);
    EXPECT_TRUE(torn->isRemoved());
    EXPECT_THAT(missing, testing::ElementsAre("torn.plist"));
}

} // namespace
} // namespace engine
