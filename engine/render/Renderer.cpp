/*
 * Turns a scene into OpenGL calls in two steps. `record` lets the tree paint itself into a list of
 * batches; `submit` uploads all its vertices at once and draws batch by batch, with `apply`
 * setting the state for each. `record` must come first, for it sets the screen size by which the
 * other two divide. Masks are counted in the stencil buffer by a program of their own.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Refusal.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

using Mode = DrawList::Mode;
using Vertex = DrawList::Vertex;

enum Attribute : GLuint { Position, Uv, Tint };

// `toClip` is 2 over the screen's size, so on a screen 480 wide x = 0, 240 and 480 land at -1, 0
// and 1.
constexpr const char* vertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
uniform vec2 toClip;
varying vec2 texel;
varying vec4 color;
void main() {
    texel = uv;
    color = tint;
    gl_Position = vec4(position * toClip - 1.0, 0.0, 1.0);
})";

/// Every picture is painted with this one, plain or tinted: a change of program between batches costs the
/// software driver more on the calling thread than interpolating the colour's components saves its
/// rasteriser.
constexpr const char* colorShader = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 texel;
varying vec4 color;
void main() {
    gl_FragColor = texture2D(picture, texel) * color;
})";

// Discarded pixels leave the stencil as it was, so a mask takes its shape from the image's alpha.
// The others write zero, which blending turns into no change of colour.
constexpr const char* stencilShader = R"(
precision highp float;
uniform sampler2D picture;
uniform float threshold;
varying vec2 texel;
varying vec4 color;
void main() {
    if (texture2D(picture, texel).a * color.a <= threshold)
        discard;
    gl_FragColor = vec4(0.0);
})";

GLuint linkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    // Locations take effect only at linking. Both programs share them, so one set of pointers
    // serves either.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Uv, "uv");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw Refusal(RefusalKind::NoShaders, {}, "the graphics driver cannot run OpenGL ES 2 shaders");
    return program;
}

// Quad 1 gives 4, 5, 6, 6, 5, 7. With 16 bits to an index, a block can hold at most 16384 quads.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < DrawList::quadsInBlock; ++quad)
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    return indices;
}

// Makes index 0 mean the first vertex of `quad`, so that 16-bit indices can serve a longer buffer.
// The pointers refer to whatever array buffer is bound at the call.
void pointAttributesAt(int quad) {
    const auto at = [&](std::size_t member) {
        return reinterpret_cast<const void*>(sizeof(Vertex) * 4 * static_cast<std::size_t>(quad) + member);
    };
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

void enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

} // namespace

Renderer::Renderer(Viewport viewport)
    : viewport_(viewport), colorProgram_(linkProgram(colorShader)),
      stencilProgram_(linkProgram(stencilShader)) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const auto indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(colorProgram_);
    glDeleteProgram(stencilProgram_);
}

void Renderer::setViewport(Viewport viewport) {
    // Only the width sets the pixels per point in `record`, so a new height alone keeps the pages.
    if (viewport.width != viewport_.width)
        textures_.releasePages(); // Every glyph is about to be painted at another size.
    viewport_ = viewport;
}

void Renderer::render(Node* root, Size screen) {
    record(root, screen);
    submit();
}

const DrawList& Renderer::record(Node* root, Size screen) {
    screen_ = screen;
    Painter painter(list_, textures_, screen, static_cast<float>(viewport_.width) / screen.width);
    if (root)
        root->visit(painter, {});
    return list_;
}

void Renderer::submit() {
    const bool usesStencil =
        std::ranges::any_of(list_.batches, [](const auto& batch) { return batch.state.masked; });
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    // Clearing obeys the scissor, which the last frame may have left on, but not the viewport: the
    // whole surface turns black.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | (usesStencil ? GL_STENCIL_BUFFER_BIT : 0));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint program : {stencilProgram_, colorProgram_}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "toClip"), 2 / screen_.width, 2 / screen_.height);
    }

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list_.vertices) * GLsizeiptr{sizeof(Vertex)},
                 list_.vertices.data(), GL_STREAM_DRAW);
    for (const GLuint attribute : {Position, Uv, Tint})
        glEnableVertexAttribArray(attribute);
    for (const auto& batch : list_.batches) {
        apply(batch);
        // Batches in a block share its pointers and differ in where they start among the indices.
        // This relies on a batch starting at each block's first quad and none crossing into the
        // next. With blocks of 1000 quads, a batch at quad 1003 reads indices from byte 36,
        // counted from vertex 4000.
        const auto inBlock = static_cast<std::size_t>(batch.firstQuad % DrawList::quadsInBlock);
        if (inBlock == 0)
            pointAttributesAt(batch.firstQuad);
        glDrawElements(GL_TRIANGLES, 6 * batch.quads, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(6 * sizeof(GLushort) * inBlock));
    }
}

void Renderer::apply(const DrawList::Batch& batch) const {
    const DrawList::State& state = batch.state;
    const bool countsStencil = state.mode == Mode::RaiseStencil || state.mode == Mode::LowerStencil;
    glUseProgram(countsStencil ? stencilProgram_ : colorProgram_);
    if (countsStencil)
        glUniform1f(glGetUniformLocation(stencilProgram_, "threshold"), state.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    // Filters belong to the texture, not the batch. The default minifying filter would need
    // mipmaps, which `Textures` does not make.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, state.filtered ? GL_LINEAR : GL_NEAREST);
    enable(GL_BLEND, state.mode != Mode::Replace);

    // Raising at 1 turns 1 into 2 where the image passes the threshold, so what is then drawn at 2
    // shows only where both masks overlap; lowering at 2 undoes it. With the test off nothing is
    // counted, so these modes need `masked` as well.
    enable(GL_STENCIL_TEST, state.masked);
    glStencilFunc(GL_EQUAL, state.stencil, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP,
                !countsStencil                     ? GL_KEEP
                : state.mode == Mode::RaiseStencil ? GL_INCR
                                                   : GL_DECR);

    // Edges are rounded, not widths, so that neighbouring clips meet without gap or overlap: three
    // clips of one point each, across 4 pixels, get 1, 2 and 1.
    const auto column = [&](float x) {
        return static_cast<int>(std::lround(x / screen_.width * static_cast<float>(viewport_.width)));
    };
    const auto row = [&](float y) {
        return static_cast<int>(std::lround(y / screen_.height * static_cast<float>(viewport_.height)));
    };
    const auto [from, to] = state.clip;
    enable(GL_SCISSOR_TEST, state.clip != Rect::of(screen_));
    glScissor(viewport_.x + column(from.x), viewport_.y + row(from.y), column(to.x) - column(from.x),
              row(to.y) - row(from.y));
}

Image Renderer::readPixels() const {
    Image image{viewport_.width, viewport_.height};
    glReadPixels(viewport_.x, viewport_.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // OpenGL gives the lowest row first, so rows are swapped end for end; of 5, the middle one
    // stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    return image;
}

} // namespace engine
