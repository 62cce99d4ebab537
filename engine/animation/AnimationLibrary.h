#pragma once

#include "engine/animation/AnimationSet.h"
#include "engine/render/Picture.h"

namespace engine {

/// An animation set, loaded and ready to draw.
struct AnimationLibrary {
    std::vector<Picture> sheets;
    std::vector<AnimationSet::Clip> clips;

    /// Nothing when the bytes are damaged.
    static std::optional<AnimationLibrary> parse(std::string_view file, std::string_view bytes);
    /// Null when there is no such animation.
    const AnimationSet::Clip* find(std::string_view name) const;
};

} // namespace engine
