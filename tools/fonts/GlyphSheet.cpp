/*
 * Packs glyphs in the order given into rows on a picture of fixed width, which grows downwards.
 * All places are worked out first, because the canvas needs its final height before anything is
 * pasted.
 */
#include "tools/fonts/GlyphSheet.h"

#include <algorithm>

namespace fonts {
namespace {

constexpr int sheetWidth = 512;
constexpr int gap = 1;

struct Layout {
    std::vector<art::Box> places;
    int height = gap;
};

Layout layOut(const std::vector<Glyph>& glyphs) {
    Layout layout;
    int left = gap, top = gap;
    for (const auto& glyph : glyphs) {
        // The height already includes the gap under the tallest glyph so far, so it is the top of
        // the next row. A glyph 20 wide still fits at 491 but not at 492.
        if (left + glyph.box.width + gap > sheetWidth)
            left = gap, top = layout.height;
        layout.places.push_back({left, top, glyph.box.width, glyph.box.height});
        layout.height = std::max(layout.height, top + glyph.box.height + gap);
        left += glyph.box.width + gap;
    }
    return layout;
}

} // namespace

GlyphSheet pack(const std::vector<Glyph>& glyphs) {
    const Layout layout = layOut(glyphs);
    GlyphSheet sheet{art::Canvas(sheetWidth, layout.height), nlohmann::json::object()};
    auto place = layout.places.begin();
    for (const auto& glyph : glyphs) {
        const auto [left, top, width, height] = *place++;
        sheet.picture.paste(glyph.canvas, glyph.box, left, top);
        // The letter is a char, so its key is the code as text: `A` becomes `65`.
        sheet.glyphs[std::to_string(glyph.letter)] = {left,          top,           width,        height,
                                                      glyph.xOffset, glyph.yOffset, glyph.advance};
    }
    return sheet;
}

} // namespace fonts
