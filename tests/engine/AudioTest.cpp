#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Events.h"
#include "engine/core/TemporaryFolder.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using vortanel::test::writeFile;

/// A minute of 8 kHz mono sound, which is still playing when a test ends.
std::string longWave() {
    const auto word = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), 4);
    };
    const std::uint32_t samples = 8000 * 60;
    return "RIFF" + word(36 + samples) + "WAVEfmt " + word(16) + word(0x10001) + word(8000) + word(8000) +
           word(0x80001) + "data" + word(samples) + std::string(samples, '\x80');
}

struct AudioTest : testing::Test {
    AudioTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeFile(assets.path() / "sounds/shot.wav", longWave());
        writeFile(assets.path() / "sounds/bell.wav", longWave());
        setEventListener([this](const Event& event) {
            if (event.kind == EventKind::Missing)
                missing.push_back(event.name);
        });
    }
    ~AudioTest() override {
        setEventListener(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }

    TemporaryFolder assets;
    std::vector<std::string> missing;
};

TEST_F(AudioTest, RapidFireLeavesVoicesForOtherSounds) {
    Audio audio(assets.path(), Audio::Mode::Device);
    audio.playEffect("bell.wav");
    for (int shot = 0; shot < 100; ++shot)
        audio.playEffect("shot.wav");
    EXPECT_EQ(Mix_Playing(-1), Mixer::voicesPerEffect + 1);
}

TEST_F(AudioTest, ComingBackResumesOnlyMusicThatWasPlaying) {
    Audio audio(assets.path(), Audio::Mode::Device);
    audio.playMusic("bell.wav");
    audio.setSuspended(true);
    EXPECT_TRUE(Mix_PausedMusic());
    audio.setSuspended(false);
    EXPECT_FALSE(Mix_PausedMusic());

    audio.pauseMusic();
    audio.setSuspended(true);
    audio.setSuspended(false);
    EXPECT_TRUE(Mix_PausedMusic());
    audio.playMusic("shot.wav");
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
}

TEST_F(AudioTest, MissingAndDamagedFilesAreReportedOnceAndMusicIsNotPreloaded) {
    writeFile(assets.path() / "sounds/short.mp3", "noise");
    writeFile(assets.path() / "sounds/long.mp3", std::string(500'000, 'x'));
    Audio audio(assets.path(), Audio::Mode::Device);
    for (const char* name : {"absent.mp3", "short.mp3", "long.mp3", "absent.mp3", "short.mp3"})
        audio.preloadEffect(name);
    // The background decodes them, and what it found damaged is reported as the frames collect it.
    EXPECT_TRUE(vortanel::test::eventually([&] {
        audio.collectPreloads();
        return missing.size() == 2;
    }));
    audio.collectPreloads();
    EXPECT_THAT(missing, testing::ElementsAre("absent.mp3", "short.mp3"));
    audio.playEffect("short.mp3");
    EXPECT_THAT(missing, testing::ElementsAre("absent.mp3", "short.mp3"));
}

TEST_F(AudioTest, WithoutADeviceItPlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio audio(assets.path(), Audio::Mode::Device);
    audio.playEffect("shot.wav");
    audio.playMusic("bell.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
} // namespace engine
