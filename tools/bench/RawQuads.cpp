/*
 * Draws textured quads with plain OpenGL ES calls, and offers the helpers that the measurements
 * share for finishing a frame and decoding a picture. Quads gather in main memory as triangles,
 * grouped into runs that share a way of drawing; a draw uploads them all and issues one call for
 * each run. The program, buffer and texture belong to the object, so a context must be current
 * from its construction to its destruction.
 */
#include "tools/bench/RawQuads.h"

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"
#include "tools/driver/Runner.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace vortanel::bench {
namespace {

// `corner` carries the position in xy and the texture coordinates in zw. Opacity scales all four
// channels, not just alpha, to suit the blending that draw() sets, where the source colour is
// added as it is.
constexpr std::pair<GLenum, const char*> shaders[] = {
    {GL_VERTEX_SHADER, "attribute vec4 corner; attribute float opacity; varying vec3 point;"
                       "void main() {"
                       "    point = vec3(corner.zw, opacity);"
                       "    gl_Position = vec4(corner.xy, 0.0, 1.0);"
                       "}"},
    {GL_FRAGMENT_SHADER, "precision highp float; uniform sampler2D picture; varying vec3 point;"
                         "void main() { gl_FragColor = texture2D(picture, point.xy) * point.z; }"}};

} // namespace

RawQuads::RawQuads(const engine::Image& texture, engine::Size screen)
    : screen_(screen), textureSize_{static_cast<float>(texture.width), static_cast<float>(texture.height)},
      program_(glCreateProgram()) {
    for (const auto& [kind, source] : shaders) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
        // An attached shader is only marked for deletion here, and goes when the program does.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so these must precede it; draw() relies on 0 and 1.
    glBindAttribLocation(program_, 0, "corner");
    glBindAttribLocation(program_, 1, "opacity");
    glLinkProgram(program_);
    glGenBuffers(1, &buffer_);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only level 0 is filled. The default minifying filter wants mipmaps, without which the
    // texture would not be complete, so draw() sets a filter before the first quad.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels.data());
}

RawQuads::~RawQuads() {
    glDeleteTextures(1, &texture_);
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(program_);
}

void RawQuads::add(const engine::Rect& onScreen, const engine::Rect& texels, std::uint8_t opacity, Way way) {
    // Only the last run can grow, which keeps the order of drawing: ways A, B, A make three runs,
    // not two.
    if (runs_.empty() || runs_.back().way != way)
        runs_.push_back({way, static_cast<int>(vertices_.size()), 0});
    runs_.back().vertices += 6;
    // Corners 0 to 3 are top left, top right, bottom left and bottom right; the two triangles
    // share the diagonal from 1 to 2.
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
        const bool right = corner % 2 == 1, top = corner < 2;
        // Points become clip coordinates from -1 to 1: x = 600 on a screen 800 wide gives 600 * 2
        // / 800 - 1 = 0.5. Screen y rises while texel y falls, so the top corners take the smaller
        // texel y.
        vertices_.push_back({{(right ? onScreen.max : onScreen.min).x * 2 / screen_.width - 1,
                              (top ? onScreen.max : onScreen.min).y * 2 / screen_.height - 1},
                             {(right ? texels.max : texels.min).x / textureSize_.width,
                              (top ? texels.min : texels.max).y / textureSize_.height},
                             static_cast<float>(opacity) / 255});
    }
}

void RawQuads::draw() const {
    glViewport(0, 0, static_cast<GLsizei>(screen_.width), static_cast<GLsizei>(screen_.height));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * GLsizeiptr{sizeof(Vertex)}, vertices_.data(),
                 GL_STREAM_DRAW);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, opacity)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Enabled arrays belong to the context rather than to the program, so one left on by other
    // drawing would stay on here.
    glDisableVertexAttribArray(2);
    glBindTexture(GL_TEXTURE_2D, texture_);
    for (const Run& run : runs_) {
        const bool first = &run == runs_.data();
        // The first run sets both states, since nothing is known of what was set before; later
        // runs touch only what changes. Testing `first` beforehand also keeps `&run - 1` inside
        // the vector.
        if (first || run.way.blended != (&run - 1)->way.blended)
            run.way.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        if (first || run.way.filtered != (&run - 1)->way.filtered)
            for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
                glTexParameteri(GL_TEXTURE_2D, filter, run.way.filtered ? GL_LINEAR : GL_NEAREST);
        glDrawArrays(GL_TRIANGLES, run.firstVertex, run.vertices);
    }
}

void finishDrawing() {
    glFinish();
}

void finishFrame(Runner& game) {
    engine::director().draw(game.renderer());
    finishDrawing();
}

engine::Image pixelsOf(std::string_view picture) {
    std::optional<engine::Image> pixels = engine::assets().picture(picture).decode();
    if (!pixels || pixels->pixels.empty())
        throw std::runtime_error(fmt::format("the picture {} did not load", picture));
    return std::move(*pixels);
}

} // namespace vortanel::bench
