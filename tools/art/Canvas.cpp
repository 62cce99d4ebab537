/*
 * Wraps a cairo image surface as a picture that can be loaded from PNG, painted with SVG or with
 * parts of other pictures, measured and written back to PNG. New and loaded pictures both pass
 * through the constructor that adopts a surface, where a failure to make or load one becomes an
 * exception. Copies of a Canvas share one pen, so painting on a copy changes the same picture.
 */
#include "tools/art/Canvas.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace art {

Canvas::Canvas(cairo_surface_t* adopted) : pen_(cairo_create(adopted), cairo_destroy) {
    // The pen holds its own reference to the surface, so this gives up the creator's. A surface in
    // error yields a pen with that error as its status.
    cairo_surface_destroy(adopted);
    if (const auto status = cairo_status(pen()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

Canvas::Canvas(int width, int height)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas Canvas::fromPng(std::string_view bytes) {
    const auto read = [](void* source, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        // Fewer bytes than asked for means that the PNG ends too early.
        if (rest.copy(reinterpret_cast<char*>(data), length) < length)
            return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    return Canvas(cairo_image_surface_create_from_png_stream(read, &bytes));
}

void Canvas::paintSvg(const std::string& svg) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width()), static_cast<double>(height())};
    if (!handle || !rsvg_handle_render_document(handle.get(), pen(), &viewport, &error))
        throw std::runtime_error(error->message);
}

void Canvas::paste(const Canvas& source, Box part, int left, int top) {
    // To bring pixel (10, 5) of the source to (1, 1), the source's origin goes to (-9, -4). The
    // pen's current scale applies too, and the source stays set afterwards.
    cairo_set_source_surface(pen(), source.surface(), left - part.left, top - part.top);
    cairo_rectangle(pen(), left, top, part.width, part.height);
    cairo_fill(pen());
}

Box Canvas::paintedBox() const {
    cairo_surface_flush(surface());
    // Rows of 32-bit pixels have no padding in cairo, so one pointer can walk through them all.
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()));
    const int columns = width(), rows = height();
    int left = columns, top = rows, right = -1, bottom = -1;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            if (*pixel++ != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = y;
            }
    return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

std::string Canvas::png() const {
    std::string bytes;
    const auto write = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface(), write, &bytes);
    return bytes;
}

} // namespace art
