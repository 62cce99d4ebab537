#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"

namespace engine {

class Node;

/// Draws scenes with OpenGL ES 2. It needs a current context, with a stencil buffer, for all its life.
class Renderer {
public:
    /// A part of the drawing surface, in pixels from its lower-left corner.
    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// Throws std::runtime_error when the driver cannot run the shaders.
    explicit Renderer(Viewport viewport);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Where scenes go; the rest of the surface is black.
    void setViewport(Viewport viewport);

    /// Draws a tree (or just black) whose screen is `screen` points large: `record`, then `submit`.
    void render(Node* root, Size screen);
    const DrawList& record(Node* root, Size screen);
    void submit();

    /// What was last drawn in the viewport.
    Image readPixels() const;
    Textures& textures() { return textures_; }

private:
    void apply(const DrawList::Batch& batch) const;

    Viewport viewport_;
    Size screen_;
    DrawList list_;
    Textures textures_;
    unsigned colorProgram_, stencilProgram_, vertexBuffer_ = 0, indexBuffer_ = 0;
};

} // namespace engine
