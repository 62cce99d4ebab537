#pragma once

#include "tools/art/Library.h"
#include "tools/effects/Script.h"

namespace effects {

/// What a layer can paint: the built-in shapes and the drawings of one SVG file.
class Shapes {
public:
    Shapes(const std::filesystem::path& library, std::string piecesFile);

    /// Paints one copy about the pen's origin. `flicker` differs from frame to frame.
    void paint(cairo_t* pen, const Layer& layer, const Moment& copy, Dice flicker);

private:
    void stamp(cairo_t* pen, const Layer& layer, const Moment& copy);

    art::Library library_;
    std::string piecesFile_;
    std::map<std::string, art::Canvas> pieces_;
};

double radians(double degrees);

} // namespace effects
