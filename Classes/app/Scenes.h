#pragma once

#include <memory>
#include <vector>

namespace engine {
class Picture;
class Scene;
} // namespace engine

/// The factories for the director, each defined beside its scene, so that one scene can start another
/// without knowing its type.
namespace vortanel::scenes {

std::shared_ptr<engine::Scene> game();
std::shared_ptr<engine::Scene> episode();

/// Starts decoding, in the background, what the main scene shows as it opens: the splash calls it.
void decodeGameAhead();
/// What the main scene draws as it opens and asks for ahead, for their textures to be made before it.
std::vector<const engine::Picture*> gamePictures();
/// The same for the episode that is to play, as the story scene is switched to and again as it opens.
void decodeEpisodeAhead();
std::vector<const engine::Picture*> episodePictures();

} // namespace vortanel::scenes
