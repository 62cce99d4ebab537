#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

} // namespace

std::optional<Image> Image::fromPng(std::string_view bytes) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG); // Once, whichever thread is first.
    auto surface =
        own(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    Image image{surface->w, surface->h};
    std::memcpy(image.pixels.data(), surface->pixels, image.pixels.size() * sizeof(Pixel));
    for (Pixel& pixel : image.pixels)
        if (pixel.alpha != 255)
            for (std::uint8_t* component : {&pixel.red, &pixel.green, &pixel.blue})
                *component = static_cast<std::uint8_t>((*component * pixel.alpha + 127) / 255);
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const {
    const auto view = own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32));
    const auto opaque = own(view ? SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    SDL_RWops* out = opaque ? SDL_RWFromFile(file.c_str(), "wb") : nullptr;
    if (!out)
        return false;
    const bool written = IMG_SavePNG_RW(opaque.get(), out, 0) == 0;
    return SDL_RWclose(out) == 0 && written;
}

} // namespace engine
