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

} // namespace vortanel::scenes
