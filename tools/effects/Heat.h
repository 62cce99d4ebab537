#pragma once

#include "tools/art/Canvas.h"
#include "tools/effects/Script.h"

namespace effects {

/// How many pixels of a cell go to one point on the screen, across and down.
struct Density {
    double x, y;
};

/// Smooth noise that drifts upwards as the effect plays.
struct Turbulence {
    double grainX, grainY; ///< The size of its features, in pixels.
    double flow;           ///< How far it drifts in the whole effect, in pixels.
    double time;
    bool loops;

    /// Roughly from -1 to 1; each `channel` is a pattern of its own.
    double at(double x, double y, std::uint32_t channel) const;
};

/// One value from 0 to 1 for each pixel of a cell: how fiercely the effect burns there.
class Heat {
public:
    /// Takes the opacity of what is painted on the canvas.
    explicit Heat(const art::Canvas& canvas);

    void blur(double points, Density density);
    /// Pushes the heat about by up to `warp` points, then burns holes in it: at `erode` 1 little is left.
    void stir(const Turbulence& turbulence, double warp, double erode, Density density);
    /// Flat bands of colour from the coolest to the hottest, the heat multiplied by `gain`.
    art::Canvas banded(const std::vector<Colour>& ramp, double gain) const;
    /// One colour, as opaque as the heat is high.
    art::Canvas tinted(Colour colour) const;

private:
    double at(int x, int y) const;
    double between(double x, double y) const;
    void smear(double radius, int stepX, int stepY);
    template <class Rule>
    void replace(Rule valueAt);
    template <class Rule>
    art::Canvas picture(Rule colourAt) const;

    int width_, height_;
    std::vector<double> values_;
};

} // namespace effects
