#pragma once

#include "engine/scene/Director.h"

#include <vector>

/// The scenes for the director to switch to, each defined beside its scene, so that one scene can start
/// another without knowing its type.
namespace vortanel::scenes {

engine::SceneKind game();
engine::SceneKind episode();

/// Starts decoding, in the background, what the main scene shows as it opens: the splash calls it.
void decodeGameAhead();
/// What the main scene draws as it opens and asks for ahead, for their textures to be made before it; what
/// costs more than a frame to make among them is decoded first, to go up with its first frame.
std::vector<const engine::Picture*> gamePictures();
/// The same for the episode that is to play, as the story scene is switched to and again as it opens.
void decodeEpisodeAhead();
std::vector<const engine::Picture*> episodePictures();

} // namespace vortanel::scenes
