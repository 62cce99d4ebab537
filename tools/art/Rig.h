#pragma once

#include "engine/animation/AnimationSet.h"
#include "tools/art/Figure.h"
#include "tools/art/Library.h"
#include "tools/art/Motion.h"

namespace art {

/// A `.rig` file with all it includes; assets/README.md describes the language.
class Rig {
public:
    Rig(const std::filesystem::path& file, Library& library);

    const engine::AnimationSet& animations() const { return set_; }
    const std::set<std::filesystem::path>& sources() const { return sources_; }

private:
    using Words = std::vector<std::string>;

    void read(const std::filesystem::path& file);
    void readLine(const Words& words, const std::filesystem::path& file);
    void addAnimation(const Words& words);

    Library& library_;
    std::set<std::filesystem::path> sources_;
    std::map<std::string, Skeleton> skeletons_;
    std::map<std::string, Motion> motions_;
    std::map<std::string, std::pair<Figure, std::uint32_t>> figures_; ///< Each with the number of its sheet.
    Skeleton* openSkeleton_ = nullptr;
    Motion* openMotion_ = nullptr;
    engine::AnimationSet set_;
};

} // namespace art
