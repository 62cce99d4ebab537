#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Events.h"
#include "engine/core/TemporaryFolder.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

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
    static std::atomic<int> buffersMixed;
    buffersMixed = 0;
    const auto countBuffer = [](int, void*, int, void*) { ++buffersMixed; };
    Mix_RegisterEffect(MIX_CHANNEL_POST, countBuffer, nullptr, nullptr);
    audio.playEffect("bell.wav");
    for (int shot = 0; shot < 4 * Mixer::voicesPerEffect; ++shot) {
        // A buffer of its own, after the one in which the copy taken over last faded out.
        for (const int then = buffersMixed; buffersMixed < then + 2;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        audio.playEffect("shot.wav");
    }
    Mix_UnregisterEffect(MIX_CHANNEL_POST, countBuffer);
    // The bell, the copies, and the one last taken over, fading, whose channel the next sound frees.
    EXPECT_EQ(Mix_Playing(-1), Mixer::voicesPerEffect + 2);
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

const std::filesystem::path builtSounds = std::filesystem::path(VORTANEL_ASSET_DIR) / "sounds";

std::vector<std::uint8_t> samplesOf(const Mix_Chunk* chunk) {
    return chunk ? std::vector<std::uint8_t>(chunk->abuf, chunk->abuf + chunk->alen)
                 : std::vector<std::uint8_t>{};
}

/// The longest wait between two of the sound device's callbacks while `work` runs, and how long it ran, in
/// milliseconds. The dummy driver sleeps for every buffer it takes, so a callback that is held shows.
template <class Work>
std::pair<double, double> longestWaitDuring(const Work& work) {
    using Clock = std::chrono::steady_clock;
    static std::atomic<Clock::rep> last, longest;
    static std::atomic<int> callbacks;
    last = longest = 0;
    callbacks = 0;
    Mix_SetPostMix(
        [](void*, Uint8*, int) {
            const auto now = Clock::now().time_since_epoch().count();
            if (const auto before = last.exchange(now))
                longest = std::max(longest.load(), now - before);
            ++callbacks;
        },
        nullptr);
    const auto start = Clock::now();
    work();
    const auto took = Clock::now() - start;
    // A callback that was held comes once the work lets go.
    for (const int then = callbacks; callbacks < then + 2;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Mix_SetPostMix(nullptr, nullptr);
    const auto milliseconds = [](auto duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    };
    return {milliseconds(Clock::duration(longest.load())), milliseconds(took)};
}

TEST_F(AudioTest, EffectsDecodeToTheMixersOwnSamples) {
    const auto mixer = Mixer::open();
    ASSERT_TRUE(mixer);
    int effects = 0;
    for (const auto& entry : std::filesystem::directory_iterator(builtSounds)) {
        const auto& file = entry.path();
        if (file.filename().native().starts_with("bgm")) // Music streams.
            continue;
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> own(Mix_LoadWAV(file.c_str()),
                                                                       Mix_FreeChunk);
        ASSERT_TRUE(own) << file;
        EXPECT_EQ(samplesOf(mixer->loadEffect(file)), samplesOf(own.get())) << file;
        ++effects;
    }
    EXPECT_GT(effects, 50);
}

TEST_F(AudioTest, DecodingAnEffectNeverHoldsTheSound) {
    const double buffer = 1000.0 * 1024 / 44100;
    // The longest of the built sounds, decoded whole as the device starts, which is when a decoder that held
    // the device would most often get it first. A few times over, since it might not.
    for (int round = 0; round < 3; ++round) {
        const auto mixer = Mixer::open();
        ASSERT_TRUE(mixer);
        const auto [longestWait, decoding] =
            longestWaitDuring([&] { EXPECT_TRUE(mixer->loadEffect(builtSounds / "bgm_main.mp3")); });
        ASSERT_GT(decoding, 4 * buffer) << "too quick to tell a held callback from a late one";
        EXPECT_LT(longestWait, 0.75 * decoding); // A held one waits for all of it.
    }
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
