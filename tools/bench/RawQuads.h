#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace vortanel {
class Runner;
}

namespace vortanel::bench {

/// How a raw quad is drawn.
struct Way {
    bool blended = true;
    bool filtered = true; ///< Linearly, rather than by the nearest texel.

    friend bool operator==(Way, Way) = default;
};

/// The yardstick for the renderer: textured quads from one texture, as a plain program draws them from its
/// atlas, with none of the engine in between. Quads are drawn in the order added, one draw call for each run
/// of one way. It draws into the current context, one pixel a point.
class RawQuads {
public:
    RawQuads(const engine::Image& texture, engine::Size screen);
    RawQuads(const RawQuads&) = delete;
    RawQuads& operator=(const RawQuads&) = delete;
    ~RawQuads();

    void clear() { vertices_.clear(), runs_.clear(); }
    /// `texels` count from the top left of the texture.
    void add(const engine::Rect& onScreen, const engine::Rect& texels, std::uint8_t opacity, Way way = {});
    /// Clears the screen and draws the quads.
    void draw() const;

private:
    struct Vertex {
        engine::Vec2 position, uv;
        float opacity;
    };
    struct Run {
        Way way;
        int firstVertex, vertices;
    };

    engine::Size screen_, textureSize_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    unsigned program_ = 0, buffer_ = 0, texture_ = 0;
};

/// Waits until everything that was asked of the graphics driver has been painted.
void finishDrawing();
/// Draws the running scene and waits until it has been painted.
void finishFrame(Runner& game);

/// The pixels of one of the game's pictures. Throws std::runtime_error when it is missing or damaged.
engine::Image pixelsOf(std::string_view picture);

} // namespace vortanel::bench
