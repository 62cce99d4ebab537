#pragma once

#include "Classes/common/Effect.h"
#include "Classes/story/EpisodeScene.h"

// Stage business that several scripts share. Positions are on the stage picture.
namespace vortanel::scripts {

/// The hero's animations.
namespace pose {
inline constexpr std::string_view stand = "brave_stand/stand", walk = "brave_walk/walk",
                                  draw = "brave_stand/form01", guard = "brave_stand/form02",
                                  kneel = "brave_stand/sit01", front = "brave_front/stance";
} // namespace pose

/// The hero walks up the road from off the stage to his mark.
inline constexpr Vec2 heroEntrance = units(-5, 31.4f), heroMark = units(11, 41);
inline constexpr float walkInSeconds = 4;

/// Where the rubble lies once the laboratory's ceiling is down.
inline constexpr Vec2 rubbleSpot = units(22, 41.4f);

/// Smoke at the foot of the screen, or of the stage picture. A script dressed so stages `smoke`.
void lowSmoke(EpisodeScene& scene);
void groundSmoke(EpisodeScene& scene);
inline constexpr std::string_view smoke[] = {"particle_bgSmoke.plist"};

void placeHero(EpisodeScene& scene, std::string_view animation, Vec2 at, int z);
void placeBoss(EpisodeScene& scene, std::string_view animation, Vec2 at, int z);
void placeFigure(EpisodeScene& scene, std::string_view picture, Vec2 at, int z);
/// He stays unseen until `grandpaTeleportsIn`.
void hideGrandpa(EpisodeScene& scene, std::string_view animation, Vec2 at, int z);
/// The slanted layer that rain falls in, far above the screen until a storm breaks.
void hangRainLayer(EpisodeScene& scene);

/// The title card of the script's place, while the hero walks to his mark.
void walkIn(EpisodeScene& scene, std::string_view subtitle, int heroZ);
/// The usual opening: he walks in and stands, and his portrait follows.
void arriveAt(EpisodeScene& scene, std::string_view subtitle);
/// The opening of the final routes, where he is there already.
void catchBreath(EpisodeScene& scene);

void drawSword(EpisodeScene& scene);
void heroFacesFront(EpisodeScene& scene);
void walkAndKneel(EpisodeScene& scene, Vec2 to, float seconds);

/// A short chorus of zombies, `delay` seconds from now.
void groanBurst(EpisodeScene& scene, float delay);
/// The zombies shuffle into view, for the next 18 seconds.
void crowdClosesIn(EpisodeScene& scene);
/// The same, announced by groans.
void crowdApproaches(EpisodeScene& scene);

void startShaking(EpisodeScene& scene);
void musicDiesAway(EpisodeScene& scene);
void creditsRoll(EpisodeScene& scene);

/// A column of light, `beamShift` points to his right, in which Grandpa flickers into view.
void grandpaTeleportsIn(EpisodeScene& scene, float beamShift);

} // namespace vortanel::scripts
