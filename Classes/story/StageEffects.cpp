/*
 * Gives an episode its banner, music fades and stage jolts, timed on the scene.
 */
#include "Classes/common/Banner.h"
#include "Classes/common/Layers.h"
#include "Classes/common/Volume.h"
#include "Classes/story/EpisodeScene.h"

namespace vortanel {

void EpisodeScene::onLineAnimation(std::string_view linePlaceText, std::string_view lineSubText) {
    showBanner(*stageBg, {.title = linePlaceText, .subtitle = lineSubText, .bandZ = layer::placeBand});
}

void EpisodeScene::onBgmFadeout() {
    fadeMusicOut(*this, bgmVolume);
}

void EpisodeScene::onBgmFadeIn() {
    fadeMusicIn(*this, bgmVolume);
}

void EpisodeScene::onBgmChange(std::string_view music) {
    audio().playMusic(music);
    onBgmFadeIn();
}

void EpisodeScene::crossFadeMusic(std::string_view music) {
    onBgmFadeout();
    // The name is copied because the caller's view may be gone 1.1 seconds later.
    after(1.1f, [this, next = std::string(music)] { onBgmChange(next); });
}

// Six jolts, 0.04 seconds apart, end at 0.24 on the resting place, and isShaking is read at 0.28.
// A round is thus finished once begun, and clearing the flag leaves the stage at rest.
void EpisodeScene::onScreenShake() {
    constexpr float joltSeconds = 0.04f;
    constexpr std::array<Vec2, 6> jolts{{{-2, -2}, {1, 2}, {-2, -1}, {2, 1}, {-2, -1}, {0, 0}}};

    float time = joltSeconds;
    for (const Vec2 jolt : jolts) {
        after(time, [this, jolt] { stageBg->setPosition(stageRest() + jolt); });
        time += joltSeconds;
    }
    after(time, [this] {
        if (isShaking)
            onScreenShake();
    });
}

} // namespace vortanel
