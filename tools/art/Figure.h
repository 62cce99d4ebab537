#pragma once

#include "tools/art/Canvas.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace art {

/// Which bone hangs from which; a bone that is not listed hangs from "root".
using Skeleton = std::map<std::string, std::string>;

/// A drawing cut along its `data-bone` groups, the cut-outs packed on one sheet.
struct Figure {
    struct Bone {
        std::string parent;
        double pivotX = 0, pivotY = 0;
        bool hidden = false; ///< Unseen in an animation that does not key its opacity.
    };

    struct Cutout {
        std::string bone;
        Box cell;
        cairo_matrix_t rest; ///< From cell pixels to the drawing.
        bool additive = false;
    };

    Figure(const pugi::xml_document& drawing, const Skeleton& skeleton);

    std::map<std::string, Bone> bones;
    std::vector<Cutout> cutouts; ///< Back to front.
    std::string sheetPng;
};

} // namespace art
