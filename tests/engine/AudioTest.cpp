#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Events.h"
#include "engine/core/TemporaryFolder.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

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

/// Parks the sound thread in the mixer's callback, where it holds the device, until it is let go of or a
/// generous while has passed. Whatever needs the device meanwhile waits for that.
class DeviceHeld {
public:
    DeviceHeld() { Mix_SetPostMix(park, this); }
    ~DeviceHeld() {
        letGo();
        Mix_SetPostMix(nullptr, nullptr); // Takes the device too.
    }
    DeviceHeld(const DeviceHeld&) = delete;
    DeviceHeld& operator=(const DeviceHeld&) = delete;

    /// Waits for the sound thread to park.
    bool parked() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, patience, [this] { return parked_; });
    }
    /// Whether the sound thread is parked still, rather than gone on for lack of patience.
    bool stillParked() {
        const std::scoped_lock lock(mutex_);
        return parked_ && !gaveUp_;
    }
    void letGo() {
        const std::scoped_lock lock(mutex_);
        letGo_ = true;
        changed_.notify_all();
    }

private:
    static constexpr std::chrono::seconds patience{30};

    static void park(void* self, Uint8*, int) {
        auto& held = *static_cast<DeviceHeld*>(self);
        std::unique_lock lock(held.mutex_);
        if (held.letGo_ || held.parked_)
            return;
        held.parked_ = true;
        held.changed_.notify_all();
        held.gaveUp_ = !held.changed_.wait_for(lock, patience, [&] { return held.letGo_; });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool parked_ = false, letGo_ = false, gaveUp_ = false;
};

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
    const auto mixer = Mixer::open();
    ASSERT_TRUE(mixer);
    // The mixer lets go of the effect as it closes, which takes the device: after the sound thread goes on.
    DeviceHeld held;
    ASSERT_TRUE(held.parked());
    // The longest of the built sounds, on this thread, while the sound thread has the device.
    EXPECT_TRUE(mixer->loadEffect(builtSounds / "bgm_main.mp3"));
    EXPECT_TRUE(held.stillParked()) << "the decoder waited for the device";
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
