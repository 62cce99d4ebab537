#pragma once

#include "Classes/app/Keys.h"
#include "Classes/common/Engine.h"

#include <array>

namespace vortanel {

/// The volumes of the settings NONE, LOW and HIGH.
using VolumeSteps = std::array<float, 3>;
inline constexpr VolumeSteps battleMusicVolumes{0, 0.4f, 1}, storyMusicVolumes{0, 0.3f, 0.6f},
    effectVolumes{0, 0.4f, 0.8f};

/// The volume of the saved setting.
float savedVolume(const keys::IntKey& setting, const VolumeSteps& steps);

/// Stops the music and sets both volumes from the saved settings, as a scene does when it starts.
void applySavedVolumes(const VolumeSteps& musicVolumes);

/// Each takes ten steps in one second, on `scene`, and reads `baseVolume` anew at every step: it must be a
/// member of that scene. The fade-out ends by stopping the music.
void fadeMusicOut(Node& scene, const float& baseVolume);
void fadeMusicIn(Node& scene, const float& baseVolume);

} // namespace vortanel
