/*
 * Converts between PNG data and images with premultiplied alpha, through SDL surfaces that free
 * themselves. Loading brings the decoded picture to RGBA byte order and multiplies the colours as
 * it copies them. Saving wraps the pixels in a surface without copying, converts that to RGB and
 * writes it.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// A surface that shares the image's pixels.
Surface viewOf(const Image& image) {
    // SDL takes a mutable pointer, hence the cast. The view must not outlive the image.
    return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                  image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

Pixel premultiplied(Pixel pixel) {
    // Clear pixels become all zero whatever their colour. For the rest, adding 127 rounds to the
    // nearest: 150 at alpha 200 is 117.6 and gives 118.
    if (pixel.alpha == 0 || pixel.alpha == 255)
        return pixel.alpha == 0 ? Pixel{} : pixel;
    const auto scaled = [&](int component) {
        return static_cast<std::uint8_t>((component * pixel.alpha + 127) / 255);
    };
    return {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

/// Once, whichever thread is first: pictures are read and written on background threads.
void startCodecs() {
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG);
}

} // namespace

std::optional<Image> Image::fromPng(std::string_view bytes) {
    startCodecs();
    const auto file =
        own(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    if (!file)
        return std::nullopt;
    // Read straight from the decoder's rows when they are in our order, so that no pixel is written twice.
    const auto converted = own(file->format->format == SDL_PIXELFORMAT_RGBA32
                                   ? nullptr
                                   : SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface& rgba = converted ? *converted : *file;
    // A failed conversion leaves `rgba` on the decoded surface in its foreign format, which is
    // caught here.
    if (rgba.format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(&rgba))
        return std::nullopt;
    Image image{rgba.w, rgba.h, {}};
    image.pixels.reserve(static_cast<std::size_t>(rgba.w) * rgba.h);
    for (int y = 0; y < rgba.h; ++y) {
        // Rows may be padded, so they are found by pitch and not by width.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x, row += 4)
            image.pixels.push_back(premultiplied({row[0], row[1], row[2], row[3]}));
    }
    return image;
}

bool Image::isBlank() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha == 0; });
}

bool Image::savePng(const std::filesystem::path& file) const {
    startCodecs();
    const auto view = viewOf(*this);
    const auto opaque = own(view ? SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    SDL_RWops* out = opaque ? SDL_RWFromFile(file.c_str(), "wb") : nullptr;
    if (!out)
        return false;
    // The 0 keeps the stream open, so that the result of closing it, when buffered bytes may still
    // fail to be written, counts too. The close runs even after a failed write.
    const bool written = IMG_SavePNG_RW(opaque.get(), out, 0) == 0;
    return SDL_RWclose(out) == 0 && written;
}

} // namespace engine
