/*
 * Decodes the built sounds to float samples and measures them: peak and mean level in decibels,
 * length, and the steps between samples. Music is also checked as a loop, by setting its end
 * against its start. The fixture opens SDL's dummy device first, because Mix_LoadWAV converts to
 * the format of the open device and the measurements count on that format.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <span>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int sampleRate = 44100;

/// Left and right samples in turn, with full scale at 1.
using Samples = std::span<const float>;

// Truncates before doubling, so the result is even and a span cut by it keeps left and right in
// place: 0.005 s is 220.5 frames, cut to 220, which makes 440 samples.
constexpr std::size_t samplesIn(double seconds) {
    return 2 * static_cast<std::size_t>(seconds * sampleRate);
}

// The samples must not be empty. A peak of 0.5 gives about -6, and silence gives minus infinity,
// which fails the lower limits below.
double peakDecibels(Samples samples) {
    const auto [least, most] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-least, most));
}

// Squares are power, hence 10 and not 20 before the logarithm: a steady 0.5 has a mean square of
// 0.25, again about -6.
double meanDecibels(Samples samples) {
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

/// The largest jump from one sample to the next of the same channel.
float largestStep(Samples samples) {
    float largest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    return largest;
}

/// Hears the built files through the game's own decoder, which decides whether a loop has a gap.
struct SoundTest : testing::Test {
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The 0 at the end allows SDL no changes to the format, so decode() can read the chunk's
        // bytes as stereo floats.
        ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
    }

    static std::vector<float> decode(const fs::path& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk)
            throw std::runtime_error(file.string() + ": " + Mix_GetError());
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        // `alen` counts bytes: 16 of them are 4 floats, or two stereo frames. The samples are
        // copied because the chunk is freed next.
        std::vector<float> samples(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return samples;
    }

    static inline const fs::path folder = fs::path(VORTANEL_ASSET_DIR) / "sounds";

    static std::vector<fs::path> filesStartingWith(std::string_view prefix) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with(prefix))
                files.push_back(entry.path());
        return files;
    }
};

// Needs at least 50 ms of music, which the caller asserts first. The limits follow the level just
// before the seam: if that is -20 dB, the 5 ms on either side must be above -32.
void expectSeamless(Samples music) {
    constexpr std::size_t instant = samplesIn(0.005);
    constexpr std::size_t moment = samplesIn(0.05);
    const double before = meanDecibels(music.last(moment));
    EXPECT_GT(before, meanDecibels(music) - 30) << "silence before the seam";
    EXPECT_GT(meanDecibels(music.last(instant)), before - 12) << "gap before the seam";
    EXPECT_GT(meanDecibels(music.first(instant)), before - 12) << "gap after the seam";

    // The last frame and the first, side by side as the loop plays them. largestStep then compares
    // left with left and right with right across the seam.
    const std::vector<float> seam{music.last(2)[0], music.last(2)[1], music[0], music[1]};
    EXPECT_LT(largestStep(seam), 2 * largestStep(music.last(moment))) << "click at the seam";
}

TEST_F(SoundTest, MusicIsLongEvenlyLoudAndLoopsWithoutASeam) {
    const auto files = filesStartingWith("bgm");
    // The exact count also keeps the loop from passing over an empty folder. It has to change when
    // music is added or removed.
    ASSERT_EQ(files.size(), 12u);
    std::vector<double> levels;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename());
        const auto music = decode(file);
        ASSERT_GE(music.size(), samplesIn(file.stem() == "bgm_main" ? 90 : 30));
        EXPECT_LT(peakDecibels(music), -4) << "no room left for the effects";
        expectSeamless(music);
        levels.push_back(meanDecibels(music));
    }
    // Levels are compared with one another, not with a fixed one, so that no tune stands out as
    // the music changes.
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 2);
}

TEST_F(SoundTest, EffectsStartAtOnceEndQuietlyAndAreAllDifferent) {
    const auto files = filesStartingWith("se");
    ASSERT_EQ(files.size(), 56u);
    std::map<std::vector<float>, fs::path> heard;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename());
        const auto effect = decode(file);
        // Asserted, since the spans taken below would run past the end of a shorter effect.
        ASSERT_GE(effect.size(), samplesIn(0.04));
        EXPECT_LT(peakDecibels(effect), -1);
        EXPECT_GT(peakDecibels(effect), -24);
        EXPECT_GT(peakDecibels(Samples(effect).first(samplesIn(0.005))), -56) << "starts late";
        EXPECT_LT(peakDecibels(Samples(effect).last(samplesIn(0.001))), -45) << "is cut off";
        // try_emplace keeps the file that first had these samples. A duplicate gets that earlier
        // path back, and the failure names both files.
        EXPECT_EQ(heard.try_emplace(effect, file).first->second, file);
    }
}

TEST_F(SoundTest, RapidEffectsAreShortAndSoft) {
    for (const char* name : {"se_brave.mp3", "se_gun01.mp3", "se_talk.mp3"}) {
        const auto effect = decode(folder / name);
        EXPECT_LT(effect.size(), samplesIn(0.12)) << name;
        EXPECT_LT(peakDecibels(effect), -10) << name;
    }
}

} // namespace
