/*
 * Paints one copy of a layer about the pen's origin, in the place the painter has already moved it
 * to. The colour is set first, and then either a built-in shape is drawn in code or a drawing from
 * the library is stamped. Built-in shapes go by name and take precedence over a drawing of the
 * same name. Drawings are rendered once and kept for later copies.
 */
#include "tools/effects/Shapes.h"

#include <cmath>
#include <numbers>

namespace effects {

namespace {

using std::numbers::pi;

// In points. Smaller copies are skipped, which also keeps a size of 0 from reaching cairo_scale,
// where it would put the pen into a lasting error state.
constexpr double smallestSize = 0.5;

// A `tall` of 0 means that the height follows from the size.
double heightOf(const Moment& copy, double proportion) {
    return copy["tall"] > 0 ? copy["tall"] : copy["size"] * proportion;
}

void disc(cairo_t* pen, const Moment& copy, Dice) {
    cairo_scale(pen, copy["size"], heightOf(copy, 1));
    cairo_arc(pen, 0, 0, 0.5, 0, 2 * pi);
    cairo_fill(pen);
}

// The size runs to the middle of the line: size 20 and width 4 cover radii from 8 to 12.
void ring(cairo_t* pen, const Moment& copy, Dice) {
    cairo_arc(pen, 0, 0, copy["size"] / 2, 0, 2 * pi);
    cairo_set_line_width(pen, copy["width"]);
    cairo_stroke(pen);
}

void crescent(cairo_t* pen, double from, double to, double outer, double width) {
    constexpr int steps = 64;
    // Negative steps follow the outer edge from `to` back to `from`, the others return along the
    // inner edge. Squaring `along` puts the thickest point about 0.71 of the way to `to`, and the
    // sine brings the edges together at both ends.
    for (int step = -steps; step <= steps; ++step) {
        const double along = std::abs(step) / static_cast<double>(steps), angle = std::lerp(from, to, along);
        const double radius = step < 0 ? outer : outer - width * std::sin(pi * along * along);
        cairo_line_to(pen, radius * std::cos(angle), radius * std::sin(angle));
    }
    cairo_fill(pen);
}

/// The trail of a blade: pointed at both ends, thickest near its head and hottest along its outer edge.
void arc(cairo_t* pen, const Moment& copy, Dice) {
    constexpr int coats = 8;
    const double from = radians(copy["from"]), to = radians(copy["to"]);
    // The group gathers only opacity. Ending it restores the layer's colour as the source, which
    // is then painted through the result.
    cairo_push_group(pen);
    for (int coat = 0; coat < coats; ++coat) {
        const double depth = coat / (coats + 3.0);
        // The opacities 1/8, 1/7 and so on up to 1 add up to even steps: where k coats lie over
        // one another, k/8 is covered. The coats get thinner but share the outer edge, so that
        // edge ends up opaque.
        cairo_set_source_rgba(pen, 1, 1, 1, 1.0 / (coats - coat));
        crescent(pen, std::lerp(from, to, depth * 0.3), to, copy["size"] / 2, copy["width"] * (1 - depth));
    }
    cairo_pattern_t* shape = cairo_pop_group(pen);
    cairo_mask(pen, shape);
    cairo_pattern_destroy(shape);
}

void fork(cairo_t* pen, double length, double width, double jag, Dice dice) {
    // Length 160 with jag 20 gives 160 / 20 / 1.6 = 5 joints. The jag must not be 0, which bolt
    // ensures by raising it to at least 1.
    const auto joints = static_cast<std::uint32_t>(std::max(3.0, length / jag / 1.6));
    double x = 0, y = 0;
    cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
    for (std::uint32_t joint = 1; joint <= joints; ++joint) {
        const Dice here = dice[joint];
        const double side = joint % 2 ? 1 : -1;
        cairo_move_to(pen, x, y);
        x = length * (joint + 0.4 * here[0].swing()) / joints;
        y = jag * (0.45 * side + 0.8 * here[1].swing());
        cairo_line_to(pen, x, y);
        cairo_set_line_width(pen, width * (0.6 + 0.5 * here[2].roll()));
        cairo_stroke(pen);
        // Branches have 0.4 of the width and only lines wider than 5 may branch, so the recursion
        // ends: 20, 8, 3.2.
        if (width > 5 && here[3].roll() < 0.3) {
            cairo_save(pen);
            cairo_translate(pen, x, y);
            cairo_rotate(pen, pi - side * 0.7);
            fork(pen, jag * 3.5, width * 0.4, jag * 0.45, here[4]);
            cairo_restore(pen);
        }
    }
}

// Uses the flicker instead of the copy's own dice, so the bolt takes a new path in each frame.
void bolt(cairo_t* pen, const Moment& copy, Dice flicker) {
    fork(pen, copy["size"], copy["width"], std::max(1.0, copy["jag"]), flicker);
}

const std::map<std::string, void (*)(cairo_t*, const Moment&, Dice)> builtIn = {
    {"disc", disc}, {"ring", ring}, {"arc", arc}, {"bolt", bolt}};

} // namespace

double radians(double degrees) {
    return degrees * pi / 180;
}

Shapes::Shapes(const std::filesystem::path& library, std::string piecesFile)
    : library_(library), piecesFile_(std::move(piecesFile)) {}

void Shapes::paint(cairo_t* pen, const Layer& layer, const Moment& copy, Dice flicker) {
    if (copy["size"] < smallestSize)
        return;
    const Colour colour = layer.colour.value_or(Colour{1, 1, 1, 1});
    cairo_set_source_rgba(pen, colour.red, colour.green, colour.blue, colour.alpha * copy["alpha"]);
    if (const auto shape = builtIn.find(layer.shape); shape != builtIn.end())
        shape->second(pen, copy, flicker);
    else
        stamp(pen, layer, copy);
}

void Shapes::stamp(cairo_t* pen, const Layer& layer, const Moment& copy) {
    if (!pieces_.contains(layer.shape))
        pieces_.emplace(layer.shape, art::paint(library_.assemble(piecesFile_ + '#' + layer.shape), 2));
    const art::Canvas& piece = pieces_.at(layer.shape);
    const double width = piece.width(), height = piece.height();
    // The height is negative because the painter's y axis points up while the picture's rows run
    // down. A piece of 200 by 100 at size 50 is scaled by 0.25 both ways.
    cairo_scale(pen, copy["size"] / width, -heightOf(copy, height / width) / height);
    // With a colour, the piece serves as a stencil for the source set in paint, which already
    // holds the alpha. Otherwise the piece keeps its own colours and replaces that source, so the
    // alpha has to be given again.
    if (layer.colour) {
        cairo_mask_surface(pen, piece.surface(), -width / 2, -height / 2);
    } else {
        cairo_set_source_surface(pen, piece.surface(), -width / 2, -height / 2);
        cairo_paint_with_alpha(pen, copy["alpha"]);
    }
}

} // namespace effects
