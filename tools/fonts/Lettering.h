#pragma once

#include "tools/art/Canvas.h"

#include <nlohmann/json.hpp>

namespace fonts {

/// How the letters of a bitmap font look; assets/README.md explains the fields.
struct Style {
    std::string family, weight;
    double size{}, width{}, slant{}, tracking{}, outline{}, drop{}, rise{}, foot{};
    int lineHeight{};
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Style, family, weight, size, width, slant, tracking, outline, drop, rise,
                                   foot, lineHeight)

/// One painted letter. Its offsets lead from the pen, at the top of the line, to the corner of its box.
struct Glyph {
    char letter;
    art::Canvas canvas;
    art::Box box;
    int xOffset, yOffset, advance;
};

/// Paints letters in one style, with the capitals centred in the line and then lifted by its rise.
class Lettering {
public:
    /// Throws if the typeface is not installed.
    explicit Lettering(Style style);

    Glyph paint(char letter) const;

private:
    Style style_;
    std::shared_ptr<cairo_font_face_t> face_;
};

} // namespace fonts
