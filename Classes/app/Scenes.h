#pragma once

#include <memory>

namespace engine {
class Scene;
}

/// The factories for the director, each defined beside its scene, so that one scene can start another
/// without knowing its type.
namespace vortanel::scenes {

std::shared_ptr<engine::Scene> game();
std::shared_ptr<engine::Scene> episode();

/// Starts decoding, in the background, what the main scene shows as it opens: the splash calls it.
void decodeGameAhead();
/// The same for the episode that is to play, as the story scene is switched to and again as it opens.
void decodeEpisodeAhead();

} // namespace vortanel::scenes
