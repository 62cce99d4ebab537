/*
 * Turns each picture into an entry and each chosen clip into a film strip, then sets them in rows
 * on a grey sheet. The entries are painted first, because their sizes decide the places and the
 * places decide the sheet's height. Clips measure y upwards and cairo downwards; matrixOf() makes
 * the change for both the bounds and the painting.
 */
#include "tools/art/ContactSheet.h"

#include "engine/animation/AnimationSet.h"
#include "tools/art/FileBytes.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace art {
namespace {

using engine::AnimationSet;
using Frame = std::vector<AnimationSet::Piece>;

constexpr int gap = 8, captionHeight = 14;

struct Entry {
    std::string caption;
    Canvas picture;
};

cairo_matrix_t matrixOf(const AnimationSet::Piece& piece) {
    // A piece with a = 1, d = -1, b = c = 0 at (10, 20) has its corner (0, 0) at (10, -20) and its
    // point (0, 5) at (10, -15), lower on the canvas.
    return {piece.a, -piece.b, piece.c, -piece.d, piece.x, -piece.y};
}

Box boundsOf(const std::vector<const Frame*>& frames) {
    // Starting from a unit box at the origin keeps the origin in view and the size above zero.
    double left = 0, top = 0, right = 1, bottom = 1;
    for (const Frame* frame : frames)
        for (const auto& piece : *frame)
            for (int corner = 0; corner < 4; ++corner) {
                double x = corner & 1 ? piece.width : 0, y = corner & 2 ? piece.height : 0;
                const cairo_matrix_t matrix = matrixOf(piece);
                cairo_matrix_transform_point(&matrix, &x, &y);
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return {int(left), int(top), int(right - left) + 1, int(bottom - top) + 1};
}

void paintFrame(cairo_t* pen, const Frame& frame, const Canvas& sheet) {
    for (const auto& piece : frame) {
        // A matrix without an inverse would put the pen into an error state, and nothing more
        // would be drawn with it.
        if (std::abs(piece.a * piece.d - piece.b * piece.c) < 1e-5f)
            continue;
        const cairo_matrix_t matrix = matrixOf(piece);
        cairo_save(pen);
        cairo_transform(pen, &matrix);
        cairo_rectangle(pen, 0, 0, piece.width, piece.height);
        // Without the clip, the piece's neighbours on the sheet would be painted too.
        cairo_clip(pen);
        cairo_set_source_surface(pen, sheet.surface(), -piece.left, -piece.top);
        cairo_set_operator(pen, piece.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        cairo_paint_with_alpha(pen, piece.opacity / 255.0);
        cairo_restore(pen);
    }
}

/// Evenly spaced frames of a clip, side by side.
Canvas filmStrip(const AnimationSet::Clip& clip, const Canvas& sheet, const ContactOptions& options) {
    std::vector<const Frame*> frames;
    // Six moments of a clip of 31 frames are 0, 6, 12, 18, 24 and 30. A clip of 3 repeats some: 0,
    // 0, 0, 1, 1, 2.
    for (int i = 0; i < options.frames; ++i)
        frames.push_back(&clip.frames[i * (clip.frames.size() - 1) / std::max(1, options.frames - 1)]);
    // One box serves for all the frames, so the steps are equal and movement within the clip stays
    // visible.
    const Box box = boundsOf(frames);
    Canvas strip(int(box.width * options.frames * options.scale), int(box.height * options.scale));
    cairo_scale(strip.pen(), options.scale, options.scale);
    cairo_translate(strip.pen(), -box.left, -box.top);
    for (const Frame* frame : frames) {
        paintFrame(strip.pen(), *frame, sheet);
        cairo_translate(strip.pen(), box.width, 0);
    }
    return strip;
}

Canvas scaled(const Canvas& picture, const ContactOptions& options) {
    // A sheet 1500 wide leaves 1484 between its gaps, so a picture of 2968 is halved even at scale
    // 1. The height has no such limit.
    const double scale = std::min(options.scale, double(options.width - 2 * gap) / picture.width());
    Canvas result(int(std::ceil(picture.width() * scale)), int(std::ceil(picture.height() * scale)));
    cairo_scale(result.pen(), scale, scale);
    result.paste(picture, {0, 0, picture.width(), picture.height()}, 0, 0);
    return result;
}

std::vector<Entry> entriesOf(const std::vector<std::filesystem::path>& files, const ContactOptions& options) {
    std::vector<Entry> entries;
    const std::regex wanted(options.only);
    for (const auto& file : files) {
        // Pictures are taken whatever `only` says; it chooses among clips.
        if (file.extension() == ".png") {
            entries.push_back({file.stem(), scaled(Canvas::fromPng(readFile(file)), options)});
            continue;
        }
        const AnimationSet set = AnimationSet::decode(readFile(file)).value();
        for (const auto& clip : set.clips)
            if (std::regex_search(clip.name, wanted))
                entries.push_back(
                    {clip.name, filmStrip(clip, Canvas::fromPng(set.sheets[clip.sheet]), options)});
    }
    return entries;
}

} // namespace

Canvas contactSheet(const std::vector<std::filesystem::path>& files, const ContactOptions& options) {
    const auto entries = entriesOf(files, options);
    std::vector<Box> places;
    int x = gap, y = gap, height = gap;
    for (const auto& [caption, picture] : entries) {
        // A caption is reckoned at 6 pixels a character: twenty characters claim 120, even above a
        // narrower picture.
        const int width = std::max(picture.width(), 6 * int(caption.size()));
        // The first entry of a row stays there however wide it is. A new row starts below the
        // lowest picture so far.
        if (x > gap && x + width > options.width)
            x = gap, y = height;
        places.push_back({x, y + captionHeight, picture.width(), picture.height()});
        x += width + gap;
        height = std::max(height, y + captionHeight + picture.height() + gap);
    }

    Canvas sheet(options.width, height);
    cairo_set_source_rgb(sheet.pen(), 0.5, 0.5, 0.53);
    cairo_paint(sheet.pen());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Box& place = places[i];
        // paste() leaves a picture as the pen's source, so the white must be set again for each
        // caption.
        cairo_set_source_rgb(sheet.pen(), 1, 1, 1);
        cairo_move_to(sheet.pen(), place.left, place.top - 4);
        cairo_show_text(sheet.pen(), entries[i].caption.c_str());
        sheet.paste(entries[i].picture, {0, 0, place.width, place.height}, place.left, place.top);
    }
    return sheet;
}

} // namespace art
