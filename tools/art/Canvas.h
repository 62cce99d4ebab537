#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

namespace art {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

/// A picture being painted.
class Canvas {
public:
    Canvas(int width, int height);
    static Canvas fromPng(std::string_view bytes);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_t* pen() const { return pen_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(pen()); }

    /// Paints an SVG document so that it fills the canvas.
    void paintSvg(const std::string& svg);
    /// Copies a part of another canvas to the given corner.
    void paste(const Canvas& source, Box part, int left, int top);
    /// The smallest box that holds every painted pixel; empty on a clear canvas.
    Box paintedBox() const;
    std::string png() const;

private:
    explicit Canvas(cairo_surface_t* adopted);

    std::shared_ptr<cairo_t> pen_;
};

} // namespace art
