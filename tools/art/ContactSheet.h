#pragma once

#include "tools/art/Canvas.h"

#include <filesystem>
#include <vector>

namespace art {

struct ContactOptions {
    double scale = 1;
    int width = 1500;
    int frames = 6;   ///< How many moments of each animation are shown.
    std::string only; ///< A regular expression that an animation's name must contain.
};

/// Lays out pictures (.png) and animations (.ssbp) under their names, for looking over.
Canvas contactSheet(const std::vector<std::filesystem::path>& files, const ContactOptions& options);

} // namespace art
