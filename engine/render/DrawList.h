#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <vector>

namespace engine {

/// One frame, ready for the graphics driver: quads, and the runs of them that can be drawn together.
struct DrawList {
    struct Vertex {
        Vec2 position, uv;
        Pixel color; ///< An alpha of 0 makes it additive, so one blend function serves all.
    };

    enum class Mode {
        Blend,
        Replace,      ///< For what is opaque.
        RaiseStencil, ///< These two paint nothing; they count the stencil up or down.
        LowerStencil,
    };

    struct State {
        unsigned texture = 0;
        Mode mode = Mode::Blend;
        bool filtered = true; ///< Not needed where each texel falls exactly on a pixel.
        Rect clip;
        int stencil = 0; ///< Only pixels with this count are touched; 0 outside every mask.
        bool masked = false;
        float alphaThreshold = 0;

        friend bool operator==(const State&, const State&) = default;
    };

    struct Batch {
        State state;
        int firstQuad, quads;
    };

    /// What 16-bit indices can reach. No batch runs from one block into the next.
    static constexpr int quadsInBlock = 16384;

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

} // namespace engine
