#pragma once

#include "engine/render/Picture.h"

#include <unordered_map>

namespace engine {

/// A letter painted at one size.
struct GlyphImage {
    Image image;
    Vec2 offset; ///< Of its top-left corner from the pen, in pixels, y up.
};

/// Uploads what is drawn, small things side by side on shared pages so that they batch.
class Textures {
public:
    struct Glyph {
        Placement placement;
        Size size;
        Vec2 offset;
    };

    Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    const Placement& place(const Picture& picture) {
        if (picture.placement.generation != generation_)
            picture.placement = upload(picture.decode());
        return picture.placement;
    }
    /// The glyph known by `key`; `paint` is called the first time only.
    template <class Paint>
    const Glyph& glyph(std::uint64_t key, const Paint& paint) {
        const auto found = glyphs_.find(key);
        return found != glyphs_.end() ? found->second : addGlyph(key, paint());
    }
    /// A white disc of `discSide` pixels, whose middle also serves for flat fills.
    const Placement& disc() const { return disc_; }
    static constexpr int discSide = 128;

private:
    struct Shelf {
        unsigned page;
        int top, height, used;
    };

    const Glyph& addGlyph(std::uint64_t key, const GlyphImage& painted);
    Placement upload(const Image& image);
    Shelf& shelfFor(int width, int height);
    unsigned newTexture(int width, int height, const Pixel* pixels);

    unsigned generation_;
    std::vector<unsigned> textures_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    Placement disc_;
};

} // namespace engine
