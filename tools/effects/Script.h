#pragma once

#include "tools/effects/Curve.h"
#include "tools/effects/Dice.h"

#include <filesystem>
#include <map>
#include <optional>

namespace effects {

using Curves = std::map<std::string, Curve>;

/// The settings of one line, as they stand for one copy at one moment.
struct Moment {
    const Curves& curves;
    double age = 0, rank = 0;
    Dice dice{0};

    double operator[](const std::string& setting) const;
};

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 0;
};

/// Copies of one shape.
struct Layer {
    std::string shape;
    Curves curves;
    std::optional<Colour> colour;
};

/// Layers painted together. With a ramp they are read as heat and take their colours from it.
struct Pass {
    Curves curves;
    std::vector<Colour> ramp;
    std::optional<Colour> glow;
    std::vector<Layer> layers;
};

struct Sheet {
    std::string name;
    std::string cellName; ///< Of a clear picture that gives the game the size of a cell; empty for none.
    int columns = 0, rows = 0, cellWidth = 0, cellHeight = 0;
    Curves curves;
    std::vector<Pass> passes;
};

/// Reads effect sources in order; what one defines holds in those after it. Errors name the file and line.
std::vector<Sheet> readSheets(const std::vector<std::filesystem::path>& sources);

} // namespace effects
