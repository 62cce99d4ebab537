/*
 * Turns the bytes of an animation set into drawable sheets and clips found by name; one bad sheet
 * fails the whole set.
 */
#include "engine/animation/AnimationLibrary.h"

namespace engine {

std::optional<AnimationLibrary> AnimationLibrary::parse(std::string_view file, std::string_view bytes) {
    auto set = AnimationSet::decode(bytes);
    if (!set)
        return std::nullopt;
    AnimationLibrary library{{}, std::move(set->clips)};
    for (auto& png : set->sheets) {
        // Copied out before the capture below moves the PNG away.
        const std::string header = png.substr(0, Picture::headerBytes);
        auto sheet = Picture::fromPng(file, header, [bytes = std::move(png)] { return bytes; });
        if (!sheet)
            return std::nullopt;
        // Keeps the decoded order, since a clip refers to its sheet by index.
        library.sheets.push_back(std::move(*sheet));
    }
    return library;
}

const AnimationSet::Clip* AnimationLibrary::find(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &AnimationSet::Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

} // namespace engine
