#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A colour whose components are already multiplied by its alpha.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory, row by row from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<std::size_t>(width) * height);

    /// Nothing when the file is damaged.
    static std::optional<Image> fromPng(std::string_view bytes);
    /// Saves without the alpha channel. False when the file could not be written whole.
    bool savePng(const std::filesystem::path& file) const;

    /// Whether every pixel is wholly transparent.
    bool isBlank() const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
