#include "Classes/common/Volume.h"

#include "Classes/app/Keys.h"

namespace vortanel {
namespace {

void setVolumeAfter(Node& scene, int tenthsOfSecond, const float& baseVolume, int tenths) {
    scene.after(static_cast<float>(tenthsOfSecond) / 10, [&baseVolume, tenths] {
        audio().setMusicVolume(baseVolume * (static_cast<float>(tenths) / 10));
    });
}

} // namespace

std::optional<float> volumeFor(int setting, const VolumeSteps& steps) {
    return setting >= 0 && setting < std::ssize(steps) ? std::optional(steps[setting]) : std::nullopt;
}

void applySavedVolumes(const VolumeSteps& musicVolumes) {
    audio().stopMusic();
    audio().setMusicVolume(volumeFor(store().get(keys::bgmVol), musicVolumes).value_or(0.5f));
    audio().setEffectsVolume(volumeFor(store().get(keys::seVol), effectVolumes).value_or(1));
}

void fadeMusicOut(Node& scene, const float& baseVolume) {
    for (int step = 1; step < 10; ++step)
        setVolumeAfter(scene, step, baseVolume, 10 - step);
    scene.after(1, [] { audio().stopMusic(); });
}

void fadeMusicIn(Node& scene, const float& baseVolume) {
    for (int step = 1; step <= 10; ++step)
        setVolumeAfter(scene, step, baseVolume, step);
}

} // namespace vortanel
