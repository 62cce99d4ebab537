/*
 * Finds an installed typeface and paints single letters in it, each on a canvas of its own. Copies
 * of a thick outline go down first and the shaded face last. The painted box is then measured, so
 * that a glyph carries its offsets from the pen along with its advance.
 */
#include "tools/fonts/Lettering.h"

#include <cairo-ft.h>
#include <fmt/format.h>

#include <cmath>

namespace fonts {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// Lists rather than matches, since a match would quietly settle for some other typeface.
std::shared_ptr<cairo_font_face_t> findFace(const Style& style) {
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, style.family.c_str(), FC_STYLE,
                                        FcTypeString, style.weight.c_str(), nullptr),
                         FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(nullptr, wanted.get(), nullptr), FcFontSetDestroy);
    if (!found || found->nfont == 0)
        throw std::runtime_error(fmt::format("{} {} is not installed", style.family, style.weight));
    return {cairo_ft_font_face_create_for_pattern(found->fonts[0]), cairo_font_face_destroy};
}

cairo_text_extents_t measure(cairo_t* pen, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(pen, text.c_str(), &extents);
    return extents;
}

void paintOutline(cairo_t* pen, const std::string& text, double y, double thickness) {
    cairo_move_to(pen, 0, y);
    cairo_text_path(pen, text.c_str());
    cairo_set_source_rgb(pen, 0.15, 0.07, 0.19);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    // The stroke lies half inside the letter, so a thickness of 3 needs a line of 6. The fill
    // covers whatever interior the stroke leaves open, using the path that was preserved.
    cairo_set_line_width(pen, 2 * thickness);
    cairo_stroke_preserve(pen);
    cairo_fill(pen);
}

void paintFace(cairo_t* pen, const std::string& text, double capHeight, double foot) {
    const std::shared_ptr<cairo_pattern_t> shading(cairo_pattern_create_linear(0, -capHeight, 0, 0),
                                                   cairo_pattern_destroy);
    // With capitals 20 high, the face is white down to 11 above the baseline and then darkens to
    // `foot` at the baseline. Parts below the baseline keep the `foot` shade, as a gradient
    // continues its last colour.
    cairo_pattern_add_color_stop_rgb(shading.get(), 0.45, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(shading.get(), 1, foot, foot, foot);
    cairo_move_to(pen, 0, 0);
    cairo_text_path(pen, text.c_str());
    cairo_set_source(pen, shading.get());
    cairo_fill(pen);
}

} // namespace

Lettering::Lettering(Style style) : style_(std::move(style)), face_(findFace(style_)) {}

Glyph Lettering::paint(char letter) const {
    const std::string text(1, letter);
    // Room on every side for what reaches beyond the letter's own space, such as the outline; it
    // is subtracted again from the offsets.
    const int margin = static_cast<int>(style_.size);
    const art::Canvas canvas(4 * margin, style_.lineHeight + 2 * margin);
    cairo_t* pen = canvas.pen();

    // The third number makes the slant: at 0.2, a point 10 pixels above the baseline moves 2 to
    // the right.
    const cairo_matrix_t shape{style_.size * style_.width, 0, -style_.size * style_.slant, style_.size, 0, 0};
    cairo_set_font_face(pen, face_.get());
    cairo_set_font_matrix(pen, &shape);
    // Measured after the font matrix is set, since it depends on it. The bearing is negative for
    // ink above the baseline.
    const double capHeight = -measure(pen, "H").y_bearing;
    // Half the tracking goes before the letter, and half the lean of a capital is taken back so
    // that slanting does not shift it. In a line of 40, capitals 20 high with no rise have their
    // baseline at 30 and fill 10 to 30.
    cairo_translate(pen, margin + (style_.tracking - capHeight * style_.slant) / 2,
                    margin + std::round((style_.lineHeight + capHeight) / 2 - style_.rise));

    // Outlines at each pixel down to `drop` merge into a solid edge beneath the letter.
    for (int y = 0; y <= style_.drop; ++y)
        paintOutline(pen, text, y, style_.outline);
    paintFace(pen, text, capHeight, style_.foot);

    const art::Box box = canvas.paintedBox();
    const int advance = static_cast<int>(std::lround(measure(pen, text).x_advance + style_.tracking));
    // A space leaves no paint and so has no corner to measure from, but its advance still counts.
    if (box.width == 0)
        return {letter, canvas, box, 0, 0, advance};
    return {letter, canvas, box, box.left - margin, box.top - margin, advance};
}

} // namespace fonts
