#include "Classes/game/GameScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/TemporaryFolder.h"
#include "tests/support/FileText.h"
#include "tools/bench/HeavyScene.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <numeric>
#include <span>

namespace vortanel {
namespace {

using Samples = std::span<const Sint16>;

/// Left and right samples count apart.
constexpr std::size_t samplesASecond = std::size_t{2} * 44100, samplesInBuffer = std::size_t{2} * 1024;

/// Stands in for the sound card. The mixer writes into a short pipe, and so goes exactly as fast as it is
/// heard.
class Microphone {
public:
    Microphone() {
        const auto file = folder_.path() / "sound";
        ::mkfifo(file.c_str(), 0600);
        pipe_ = ::open(file.c_str(), O_RDWR);
        ::fcntl(pipe_, F_SETPIPE_SZ, 4096);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "0", 1);
        // Once unplugged, the mixer's next write finds no reader, which would end the tests.
        usualOnBrokenPipe_ = std::signal(SIGPIPE, SIG_IGN);
    }
    ~Microphone() {
        ::unsetenv("SDL_AUDIODRIVER");
        std::signal(SIGPIPE, usualOnBrokenPipe_);
    }
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    void hearFrame() { hear(samplesASecond / 60); }
    void hear(std::size_t samples) {
        recording.resize(recording.size() + samples);
        const auto bytes = std::as_writable_bytes(std::span(recording).last(samples));
        for (std::size_t heard = 0; heard < bytes.size();)
            heard +=
                static_cast<std::size_t>(std::max(0L, ::read(pipe_, &bytes[heard], bytes.size() - heard)));
    }
    /// The mixer cannot close while it waits to be heard.
    void unplug() const { ::close(pipe_); }

    std::vector<Sint16> recording;

private:
    engine::TemporaryFolder folder_;
    int pipe_;
    void (*usualOnBrokenPipe_)(int) = SIG_DFL;
};

std::vector<Sint16> decode(const char* file) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file), Mix_FreeChunk);
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    return {samples, samples + chunk->alen / sizeof(Sint16)};
}

double product(Samples one, Samples other) {
    return std::inner_product(one.begin(), one.end(), other.begin(), 0.0);
}

/// The mix from where the music starts in it, which is at the start of one of the mixer's buffers.
Samples alignedWith(Samples music, Samples mix) {
    std::vector<double> likeness;
    for (std::size_t start = 0; start < 5 * samplesASecond; start += samplesInBuffer)
        likeness.push_back(product(music.first(4 * samplesASecond), mix.subspan(start)));
    return mix.subspan((std::ranges::max_element(likeness) - likeness.begin()) * samplesInBuffer);
}

TEST(Mix, AFeverWithTheWholePartyNeitherClipsNorDrownsTheMusic) {
    Microphone microphone;
    Runner game({.audible = true});
    HeavyScene::prepareSave(game);
    game.launchInto<GameScene>();
    HeavyScene heavy(game);
    for (int frame = 0; frame < 32 * 60; ++frame) {
        heavy.step();
        microphone.hearFrame();
    }
    const auto tune = decode(VORTANEL_ASSET_DIR "/sounds/bgm_fever.mp3");
    microphone.unplug();

    const auto [least, most] = std::ranges::minmax(microphone.recording);
    EXPECT_LT(std::max(-least, +most), 0.95 * SDL_MAX_SINT16);

    const Samples mix = alignedWith(tune, microphone.recording);
    for (std::size_t second = 2; second < 26; second += 2) {
        const Samples music = Samples(tune).subspan(second * samplesASecond, 2 * samplesASecond);
        const Samples heard = mix.subspan(second * samplesASecond, music.size());
        // How much of the tune is in the mix, and how much of the mix's power that makes up.
        const double gain = product(music, heard) / product(music, music);
        const double share = gain * gain * product(music, music) / product(heard, heard);
        EXPECT_GT(gain, 0.8) << "the music is turned down at second " << second;
        EXPECT_GT(share, 0.25) << "the music is drowned at second " << second;
    }
}

/// A sound at the mixer's own rate and in both ears, which the mixer plays sample for sample.
std::string wave(Samples samples) {
    const auto word = [](std::uint32_t value, int bytes) {
        return std::string(reinterpret_cast<const char*>(&value), bytes);
    };
    const auto size = static_cast<std::uint32_t>(samples.size_bytes());
    return "RIFF" + word(36 + size, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(2, 2) + word(44100, 4) +
           word(4 * 44100, 4) + word(4, 2) + word(16, 2) + "data" + word(size, 4) +
           std::string(reinterpret_cast<const char*>(samples.data()), size);
}

/// Rises to `level` in `rise` frames, holds it, and falls again over as many, in both ears alike.
std::vector<Sint16> plateau(Sint16 level, std::size_t rise, std::size_t frames) {
    std::vector<Sint16> samples;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::size_t edge = std::min({frame + 1, frames - frame, rise});
        samples.insert(samples.end(), 2,
                       static_cast<Sint16>(level * static_cast<int>(edge) / static_cast<int>(rise)));
    }
    return samples;
}

/// The largest change from one sample to the next of the same ear, counting those out of silence and into it.
int largestStep(Samples samples) {
    int largest = std::max(std::abs(samples.front()), std::abs(samples.back()));
    for (std::size_t at = 2; at < samples.size(); ++at)
        largest = std::max(largest, std::abs(samples[at] - samples[at - 2]));
    return largest;
}

int loudest(Samples samples) {
    const auto [least, most] = std::ranges::minmax(samples);
    return std::max(-least, +most);
}

struct MixOfCopies : testing::Test {
    MixOfCopies() {
        test::writeFile(assets.path() / "sounds/hum.wav", wave(hum));
        test::writeFile(assets.path() / "sounds/blip.wav", wave(blip));
    }

    static constexpr Sint16 level = 8000;
    /// A second, far longer than the copies are apart.
    const std::vector<Sint16> hum = plateau(level, 441, 44100);
    /// Four milliseconds, far shorter than a buffer.
    const std::vector<Sint16> blip = plateau(level, 88, 176);
    Microphone microphone; // Before the sound device opens.
    engine::TemporaryFolder assets;
    engine::Audio audio{assets.path(), engine::Audio::Mode::Device};
};

TEST_F(MixOfCopies, ACopyThatTakesAVoiceFadesTheOldestOutRatherThanCuttingIt) {
    const int copies = engine::Mixer::voicesPerEffect + 1;
    for (int copy = 0; copy < copies; ++copy) {
        audio.playEffect("hum.wav");
        // Heard a few buffers on, so that each copy starts in a later buffer than the last.
        microphone.hear(6 * samplesInBuffer);
    }
    microphone.hear(hum.size() + samplesASecond / 2);
    microphone.unplug();
    const Samples heard = microphone.recording;

    // A cut would step by the whole level. A fade steps by a small part of it, beside the hum's own rise.
    EXPECT_LE(largestStep(heard), largestStep(hum) + 250);
    // As many copies at once as an effect has voices, and never one more on top of them.
    EXPECT_NEAR(loudest(heard), engine::Mixer::voicesPerEffect * level, 100);
    // The last copy sounded too: the hum goes on for longer than one from when they all first sounded.
    const auto loud = [&](int copiesHeard) {
        return [=](Sint16 sample) { return std::abs(sample) > (2 * copiesHeard - 1) * level / 2; };
    };
    const auto allSound = std::ranges::find_if(heard, loud(engine::Mixer::voicesPerEffect));
    const auto lastHeard = std::find_if(heard.rbegin(), heard.rend(), loud(1)).base();
    EXPECT_GT(lastHeard - allSound, static_cast<std::ptrdiff_t>(hum.size()));
}

TEST_F(MixOfCopies, TwoCopiesAskedForInOneBufferPlayAsOne) {
    audio.preloadEffect("blip.wav");
    microphone.hear(samplesASecond / 4);
    // The mixer waits to be heard, and so mixes nothing between the two.
    audio.playEffect("blip.wav");
    audio.playEffect("blip.wav");
    microphone.hear(samplesASecond / 4);
    microphone.unplug();
    EXPECT_EQ(loudest(microphone.recording), level);
}

} // namespace
} // namespace vortanel
