/*
 * Builds an effect sheet frame by frame. For each frame, every pass is painted into a blank cell
 * of its own, turned into bands of colour if it has a ramp, and laid over the passes before it.
 * Layers are painted copy by copy: a copy's age and dice are fixed first, then the pen is moved to
 * its place and the shapes paint it there. The curves are read through a Moment, so the same code
 * serves every frame and only the time differs.
 */
#include "tools/effects/Painter.h"

#include <cmath>

namespace effects {

namespace {

constexpr int largestSide = 4096;

void overlay(const art::Canvas& target, const art::Canvas& source, double alpha) {
    cairo_set_source_surface(target.pen(), source.surface(), 0, 0);
    cairo_paint_with_alpha(target.pen(), alpha);
}

/// Clears the outermost pixels, so that no frame bleeds into the next, and fades towards them.
void featherEdges(const art::Canvas& cell, double feather) {
    cairo_t* pen = cell.pen();
    cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_line_width(pen, 1);
    // With a feather of 6, the rings take away 1, 6/7, 5/7 and so on down to 1/7 of what is there.
    // The operator stays on the pen, so painting on the cell after this would erase rather than
    // add.
    for (int inset = 0; inset <= feather; ++inset) {
        cairo_set_source_rgba(pen, 0, 0, 0, 1 - inset / (feather + 1));
        cairo_rectangle(pen, inset + 0.5, inset + 0.5, cell.width() - 2 * inset - 1,
                        cell.height() - 2 * inset - 1);
        cairo_stroke(pen);
    }
}

// The transforms apply to the shape in reverse order. With reach 100, angle 90 and flat 0.5 a copy
// lands 50 points from the centre, on a flattened orbit. Unless it is upright, its shape is
// squashed and turned along with the orbit.
void moveToCopy(cairo_t* pen, const Moment& copy) {
    const double angle = radians(copy["angle"]), flat = copy["flat"];
    cairo_translate(pen, copy["x"], copy["y"]);
    cairo_rotate(pen, radians(copy["tilt"]));
    cairo_translate(pen, copy["reach"] * std::cos(angle), copy["reach"] * std::sin(angle) * flat);
    if (copy["upright"] == 0) {
        cairo_scale(pen, 1, flat);
        cairo_rotate(pen, angle);
    }
    cairo_rotate(pen, radians(copy["turn"]));
}

} // namespace

// The Moment keeps a reference to the sheet's curves, so the sheet must outlive the painter. The
// members after settings_ are computed from it and have to be declared after it.
Painter::Painter(const Sheet& sheet, Shapes& shapes)
    : sheet_(sheet),
      shapes_(shapes), settings_{sheet.curves}, density_{settings_["zoom"] / settings_["scaleX"],
                                                         settings_["zoom"] / settings_["scaleY"]},
      loops_(settings_["loop"] != 0),
      frames_(settings_["frames"] > 0 ? static_cast<int>(settings_["frames"]) : sheet.columns * sheet.rows) {}

art::Canvas Painter::wholeSheet() const {
    const int width = sheet_.cellWidth, height = sheet_.cellHeight;
    // The last row needs only its own height: three rows of 100 pixels with a rowStep of 2 make 2
    // * 200 + 100 = 500.
    const int rowPitch = height * static_cast<int>(settings_["rowStep"]);
    art::Canvas canvas(width * sheet_.columns, rowPitch * (sheet_.rows - 1) + height);
    if (std::max(canvas.width(), canvas.height()) > largestSide)
        throw std::runtime_error(sheet_.name + " is too large for a texture");
    for (int frame = 0; frame < frames_; ++frame)
        canvas.paste(cell(frame), {0, 0, width, height}, frame % sheet_.columns * width,
                     frame / sheet_.columns * rowPitch);
    return canvas;
}

// Eight looping frames stand at 0, 1/8 and so on to 7/8, so the last leads into the first without
// repeating it. Without a loop they stand mid-frame, from 1/16 to 15/16.
double Painter::timeOf(int frame) const {
    return (frame + (loops_ ? 0 : 0.5)) / frames_;
}

art::Canvas Painter::cell(int frame) const {
    const art::Canvas canvas = blankCell();
    for (const Pass& pass : sheet_.passes) {
        const Moment now{pass.curves, timeOf(frame)};
        const art::Canvas picture = painted(pass, frame);
        if (pass.glow && now["halo"] > 0) {
            // The halo is made from the opacity of the finished picture and laid down before it,
            // so that it shines from behind.
            Heat halo(picture);
            halo.blur(now["halo"], density_);
            overlay(canvas, halo.tinted(*pass.glow), now["alpha"]);
        }
        overlay(canvas, picture, now["alpha"]);
    }
    featherEdges(canvas, settings_["feather"]);
    return canvas;
}

art::Canvas Painter::painted(const Pass& pass, int frame) const {
    const art::Canvas canvas = blankCell();
    cairo_translate(canvas.pen(), canvas.width() / 2.0, canvas.height() / 2.0);
    // Layers are placed in points about the middle of the cell, with y pointing up, hence the
    // negative scale.
    cairo_scale(canvas.pen(), density_.x, -density_.y);
    cairo_translate(canvas.pen(), settings_["x"], settings_["y"]);
    std::uint32_t number = 0;
    // The dice come from the layer's place in its pass and not from the frame, so copies keep
    // their random values throughout.
    for (const Layer& layer : pass.layers)
        paintLayer(canvas.pen(), layer, Dice(0)[++number], frame);
    if (pass.ramp.empty())
        return canvas;

    const Moment now{pass.curves, timeOf(frame)};
    const Turbulence turbulence{now["grain"] * density_.x, now["grain"] * now["streak"] * density_.y,
                                now["flow"] * density_.y, now.age, loops_};
    Heat heat(canvas);
    heat.blur(now["blur"], density_);
    heat.stir(turbulence, now["warp"], now["erode"], density_);
    return heat.banded(pass.ramp, now["gain"]);
}

void Painter::paintLayer(cairo_t* pen, const Layer& layer, Dice dice, int frame) const {
    const auto count = static_cast<std::uint32_t>(Moment{layer.curves}["count"]);
    for (std::uint32_t number = 0; number < count; ++number) {
        // Rank spreads the copies evenly below 1: four of them get 0, 0.25, 0.5 and 0.75.
        Moment copy{layer.curves, 0, number / static_cast<double>(count), dice[number]};
        const double sinceBirth = timeOf(frame) - copy["at"];
        // Both `at` and `life` are read while the age is still 0. In a loop the time wraps round:
        // at 0.75 with life 0.5, a frame at 0.125 is -0.625 from birth, which becomes 0.375 and an
        // age of 0.75.
        copy.age = (loops_ ? sinceBirth - std::floor(sinceBirth) : sinceBirth) / copy["life"];
        if (copy.age < 0 || copy.age > 1)
            continue;
        cairo_save(pen);
        moveToCopy(pen, copy);
        shapes_.paint(pen, layer, copy, copy.dice[static_cast<std::uint32_t>(frame)]);
        cairo_restore(pen);
    }
}

} // namespace effects
