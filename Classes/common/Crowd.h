#pragma once

#include "Classes/common/Engine.h"
#include "Classes/common/Layout.h"
#include "Classes/common/Zombies.h"

#include <array>

namespace vortanel {

inline constexpr int crowdSize = 12;

/// Where one of the twelve zombies stands on the stage, in battle and in the story alike.
struct CrowdPlace {
    /// In layout units.
    float fromRight, fromTop;
    /// Its idle's playback speed.
    float step;

    constexpr Vec2 home() const {
        return {designSize.width - fromRight * u, designSize.height - fromTop * u};
    }
};

inline constexpr std::array<CrowdPlace, crowdSize> crowdPlaces{{{10, 11.6f, 1.2f},
                                                                {13, 10, 0.7f},
                                                                {7, 13.2f, 1},
                                                                {16.4f, 8.5f, 1.2f},
                                                                {3.5f, 14.8f, 1},
                                                                {9, 7.6f, 1},
                                                                {5.8f, 9.8f, 0.8f},
                                                                {12, 6, 0.8f},
                                                                {2.5f, 11.4f, 1},
                                                                {5.3f, 5.3f, 1},
                                                                {8.5f, 3.8f, 1.2f},
                                                                {2, 7, 1.2f}}};

/// Indices into `crowdPlaces`, from the back row to the front.
inline constexpr std::array<int, crowdSize> crowdBackToFront{10, 9, 11, 7, 5, 6, 8, 3, 1, 0, 2, 4};

/// Tags the drift of the zombie with this index.
constexpr engine::Tag driftTag(int index) {
    return 101 + index;
}

/// One second of shuffling about, never far from `home`.
void drift(Node& zombie, Vec2 home, int index);

/// The animation name of one of the kinds, such as "zombie05".
std::string rollZombie(const ZombieKinds& kinds);

} // namespace vortanel
