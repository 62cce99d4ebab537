#pragma once

#include "tools/effects/Heat.h"
#include "tools/effects/Shapes.h"

namespace effects {

/// Paints the frames of one sheet.
class Painter {
public:
    Painter(const Sheet& sheet, Shapes& shapes);

    /// Every frame in its place in the grid.
    art::Canvas wholeSheet() const;
    art::Canvas blankCell() const { return {sheet_.cellWidth, sheet_.cellHeight}; }

private:
    art::Canvas cell(int frame) const;
    art::Canvas painted(const Pass& pass, int frame) const;
    void paintLayer(cairo_t* pen, const Layer& layer, Dice dice, int frame) const;
    double timeOf(int frame) const;

    const Sheet& sheet_;
    Shapes& shapes_;
    Moment settings_;
    Density density_;
    bool loops_;
    int frames_;
};

} // namespace effects
