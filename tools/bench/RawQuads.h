#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace vortanel {
class Runner;
}

namespace vortanel::bench {

/// The yardstick for the renderer: blended quads of one texture in one draw call, with none of the engine in
/// between. It draws into the current context, one pixel a point.
class RawQuads {
public:
    RawQuads(const engine::Image& texture, engine::Size screen);
    RawQuads(const RawQuads&) = delete;
    RawQuads& operator=(const RawQuads&) = delete;
    ~RawQuads();

    void clear() { vertices_.clear(); }
    /// `texels` count from the top left of the texture.
    void add(const engine::Rect& onScreen, const engine::Rect& texels, std::uint8_t opacity);
    /// Clears the screen and draws the quads.
    void draw() const;

private:
    struct Vertex {
        engine::Vec2 position, uv;
        float opacity;
    };

    engine::Size screen_, textureSize_;
    std::vector<Vertex> vertices_;
    unsigned program_ = 0, texture_ = 0, buffer_ = 0;
};

/// Waits until everything that was asked of the graphics driver has been painted.
void finishDrawing();
/// Draws the running scene and waits until it has been painted.
void finishFrame(Runner& game);

/// The pixels of one of the game's pictures.
engine::Image pixelsOf(std::string_view picture);

} // namespace vortanel::bench
