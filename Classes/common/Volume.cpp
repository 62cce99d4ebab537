/*
 * Looks up loudness from saved settings and fades music by queuing delayed volume changes on a
 * scene.
 */
#include "Classes/common/Volume.h"

namespace vortanel {
namespace {

void setVolumeAfter(Node& scene, int tenthsOfSecond, const float& baseVolume, int tenths) {
    scene.after(static_cast<float>(tenthsOfSecond) / 10, [&baseVolume, tenths] {
        audio().setMusicVolume(baseVolume * (static_cast<float>(tenths) / 10));
    });
}

} // namespace

float savedVolume(const keys::IntKey& setting, const VolumeSteps& steps) {
    // A saved index outside 0 to 2 makes at() throw std::out_of_range.
    return steps.at(store().get(setting));
}

void applySavedVolumes(const VolumeSteps& musicVolumes) {
    audio().stopMusic();
    audio().setMusicVolume(savedVolume(keys::bgmVol, musicVolumes));
    audio().setEffectsVolume(savedVolume(keys::seVol, effectVolumes));
}

void fadeMusicOut(Node& scene, const float& baseVolume) {
    // With a base of 0.4, step 3 runs after 0.3 s and sets 0.4 * 0.7 = 0.28; the tenth step is the
    // stop below.
    for (int step = 1; step < 10; ++step)
        setVolumeAfter(scene, step, baseVolume, 10 - step);
    scene.after(1, [] { audio().stopMusic(); });
}

void fadeMusicIn(Node& scene, const float& baseVolume) {
    for (int step = 1; step <= 10; ++step)
        setVolumeAfter(scene, step, baseVolume, step);
}

} // namespace vortanel
