/*
 * Turns the alpha of a drawing into a grid of heat values, reshapes the grid and paints it back as
 * pixels. Blurring and stirring go through replace(), which computes a whole new grid from the old
 * one; both ways of painting go through picture(). Turbulence supplies the smooth noise that
 * stirring uses to shift and eat away the heat.
 */
#include "tools/effects/Heat.h"

#include <algorithm>
#include <cmath>

namespace effects {

namespace {

// Gradient noise: each corner of the unit cell around the point has a slope drawn from its
// coordinates, and the four ramps are blended. Neighbouring cells share corners, so they join up,
// and the value at a corner itself is 0.
double noise(double x, double y, Dice dice) {
    const double left = std::floor(x), top = std::floor(y);
    const auto corner = [&](int across, int down) {
        // The cast goes through int because turning a negative double straight into an unsigned
        // type is undefined.
        const Dice slope = dice[static_cast<std::uint32_t>(static_cast<int>(left) + across)]
                               [static_cast<std::uint32_t>(static_cast<int>(top) + down)];
        return slope.swing() * (x - left - across) + slope[1].swing() * (y - top - down);
    };
    const auto blend = [](double a, double b, double t) { return a + (b - a) * t * t * (3 - 2 * t); };
    return 2 * blend(blend(corner(0, 0), corner(1, 0), x - left), blend(corner(0, 1), corner(1, 1), x - left),
                     y - top);
}

// Cairo must finish pending drawing before its memory is touched directly. Callers run one pointer
// from row to row, which needs rows without padding.
std::uint32_t* pixelsOf(const art::Canvas& canvas) {
    cairo_surface_flush(canvas.surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
}

/// The mean of some colours as one premultiplied pixel.
std::uint32_t pixelOf(std::initializer_list<Colour> samples) {
    Colour sum;
    for (const auto& [red, green, blue, alpha] : samples)
        sum = {sum.red + red * alpha, sum.green + green * alpha, sum.blue + blue * alpha, sum.alpha + alpha};
    std::uint32_t pixel = 0;
    // Alpha goes in first and ends in the top byte. Dividing by the number of samples, not by the
    // alpha, keeps the result premultiplied: one opaque red among four samples, the rest with
    // alpha 0, gives 63 for both alpha and red.
    for (const double part : {sum.alpha, sum.red, sum.green, sum.blue})
        pixel = pixel << 8 | static_cast<std::uint32_t>(part * 255 / static_cast<double>(samples.size()));
    return pixel;
}

} // namespace

double Turbulence::at(double x, double y, std::uint32_t channel) const {
    const auto drifted = [&](double when) {
        const double across = x / grainX, down = (y + flow * when) / grainY;
        return noise(across, down, Dice(channel)) + 0.3 * noise(across * 2.1, down * 2.1, Dice(~channel));
    };
    // A loop fades into the pattern as it was one turn earlier, so that its end meets its start.
    return loops ? std::sqrt(1 - time) * drifted(time) + std::sqrt(time) * drifted(time - 1) : drifted(time);
}

template <class Rule>
void Heat::replace(Rule valueAt) {
    // The new values are gathered aside because rules read neighbours through at(), which must
    // still see the old grid. The order, row by row from the left, matters to the constructor's
    // rule, which steps a pointer.
    std::vector<double> values;
    values.reserve(values_.size());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            values.push_back(valueAt(x, y));
    values_ = std::move(values);
}

template <class Rule>
art::Canvas Heat::picture(Rule colourAt) const {
    art::Canvas canvas(width_, height_);
    auto* pixel = pixelsOf(canvas);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            *pixel++ = colourAt(x, y);
    cairo_surface_mark_dirty(canvas.surface());
    return canvas;
}

Heat::Heat(const art::Canvas& canvas) : width_(canvas.width()), height_(canvas.height()) {
    replace([pixel = pixelsOf(canvas)](int, int) mutable { return (*pixel++ >> 24) / 255.0; });
}

// Everything outside the grid is cold, so smear() and between() can reach past the edges without
// checks of their own.
double Heat::at(int x, int y) const {
    return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0
                                                         : values_[static_cast<std::size_t>(y) * width_ + x];
}

double Heat::between(double x, double y) const {
    // floor rather than a plain cast, so that -0.5 falls in cell -1 and not in cell 0.
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    const auto row = [&](int line) {
        return at(left, line) + (at(left + 1, line) - at(left, line)) * (x - left);
    };
    const double upper = row(top);
    return upper + (row(top + 1) - upper) * (y - top);
}

void Heat::smear(double radius, int stepX, int stepY) {
    const int reach = static_cast<int>(std::ceil(radius));
    replace([&](int x, int y) {
        double sum = 0, weights = 0;
        for (int step = -reach; step <= reach; ++step) {
            // Weights fall off linearly from the middle: a radius of 1.5 gives 0.5, 1.5, 2.5, 1.5,
            // 0.5. A radius of 0 leaves the grid as it was.
            const double weight = radius + 1 - std::abs(step);
            sum += weight * at(x + step * stepX, y + step * stepY);
            weights += weight;
        }
        return sum / weights;
    });
}

// One pass along each axis gives the same result as a square kernel, with far fewer reads. The
// density turns points into pixels separately for each axis.
void Heat::blur(double points, Density density) {
    smear(points * density.x, 1, 0);
    smear(points * density.y, 0, 1);
}

void Heat::stir(const Turbulence& turbulence, double warp, double erode, Density density) {
    // Warping comes first, so erosion eats into the shape already moved. Channels 1, 2 and 3 keep
    // the two shifts and the erosion from following the same pattern.
    if (warp > 0)
        replace([&](int x, int y) {
            return between(x + warp * density.x * turbulence.at(x, y, 1),
                           y + warp * density.y * turbulence.at(x, y, 2));
        });
    if (erode > 0)
        replace([&](int x, int y) {
            const double heat = at(x, y);
            // The upper limit matters when the turbulence is below -1: heat 0.5, erode 0.2 and
            // turbulence -1.5 would give 0.6, and erosion must not add heat.
            return heat == 0 ? 0 : std::clamp(heat - erode * (1 + turbulence.at(x, y, 3)), 0.0, heat);
        });
}

art::Canvas Heat::banded(const std::vector<Colour>& ramp, double gain) const {
    const auto bands = static_cast<double>(ramp.size());
    const auto sample = [&](double x, double y) {
        // With four colours and a gain of 1, heat below 0.125 stays clear, 0.5 gives band 1.5 and
        // so the second colour, and 1 gives 3.5, held to the last.
        const double band = between(x, y) * gain * bands - 0.5;
        return band < 0 ? Colour{} : ramp[static_cast<std::size_t>(std::min(band, bands - 1))];
    };
    return picture([&](int x, int y) {
        // Four samples inside the pixel, no two in the same row or column, soften the hard edges
        // between bands.
        return pixelOf({sample(x - 0.375, y - 0.125), sample(x + 0.125, y - 0.375),
                        sample(x + 0.375, y + 0.125), sample(x - 0.125, y + 0.375)});
    });
}

art::Canvas Heat::tinted(Colour colour) const {
    return picture([&](int x, int y) {
        // The cap keeps a part from exceeding 255 and spilling into the neighbouring byte of the
        // pixel.
        return pixelOf({{colour.red, colour.green, colour.blue, std::min(1.0, colour.alpha * at(x, y))}});
    });
}

} // namespace effects
