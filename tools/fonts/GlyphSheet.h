#pragma once

#include "tools/fonts/Lettering.h"

#include <vector>

namespace fonts {

/// The picture of a font, and for each character code its box, offsets and advance.
struct GlyphSheet {
    art::Canvas picture;
    nlohmann::json glyphs;
};

/// Lays the glyphs out in rows, with a clear pixel round each so that none bleeds into another when scaled.
GlyphSheet pack(const std::vector<Glyph>& glyphs);

} // namespace fonts
