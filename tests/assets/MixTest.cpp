#include "Classes/game/GameScene.h"
#include "engine/core/TemporaryFolder.h"
#include "tools/bench/HeavyScene.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    }
    ~Microphone() { ::unsetenv("SDL_AUDIODRIVER"); }

    void hearFrame() {
        recording.resize(recording.size() + samplesASecond / 60);
        const auto bytes = std::as_writable_bytes(std::span(recording).last(samplesASecond / 60));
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

} // namespace
} // namespace vortanel
