#pragma once

#include "engine/render/Picture.h"

#include <functional>
#include <list>
#include <set>
#include <unordered_map>
#include <utility>

namespace engine {

/// A letter painted at one size.
struct GlyphImage {
    Image image;
    Vec2 offset; ///< Of its top-left corner from the pen, in pixels, y up.
};

/// Uploads what is drawn: small things side by side on shared pages, so that they batch, and each large
/// picture to a texture of its own.
class Textures {
public:
    struct Glyph {
        Placement placement;
        Size size;
        Vec2 offset;
    };

    Textures();

    /// Also fills in the picture's coverage. A damaged picture is reported, and gets no texture.
    const Placement& place(const Picture& picture) {
        if (!holds(picture))
            load(picture);
        return picture.placement;
    }
    /// Uploads what has been decoded in the background, a few megabytes a frame, and keeps a few more of
    /// those that `wanted` gives (null for none) decoding. It never waits. When `eager`, as in a scene's
    /// first frame, which is long anyway, it uploads all that is ready.
    void prepare(const std::function<const Picture*()>& wanted, bool eager = false);

    /// The glyph known by `key`; `paint` is called the first time only.
    template <class Paint>
    const Glyph& glyph(std::uint64_t key, const Paint& paint) {
        const auto found = glyphs_.find(key);
        return found != glyphs_.end() ? found->second : addGlyph(key, paint());
    }
    /// Changes whenever the glyphs are let go of, so that whatever kept one knows to ask again.
    unsigned glyphGeneration() const { return pages_.generation(); }
    /// A white disc of `discSide` pixels, whose middle also serves for flat fills.
    const Placement& disc() const { return disc_; }
    static constexpr int discSide = 128;

    /// The pictures that had to be decoded as they were first drawn, since nothing had asked for them ahead,
    /// since the last call. Each took a frame's worth of work or more.
    std::set<std::string> takeDecodedUnasked() { return std::exchange(decodedUnasked_, {}); }

    /// Let go of the shared pages, or of everything. What is still needed comes back as it is drawn.
    void releasePages();
    void releaseAll();

private:
    /// Textures that are let go of together.
    class Group {
    public:
        Group() { release(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        ~Group() { release(); }

        unsigned add(int width, int height, const Pixel* pixels);
        void release();
        unsigned generation() const { return generation_; }

    private:
        unsigned generation_ = 0;
        std::vector<unsigned> textures_;
    };
    struct Shelf {
        unsigned page;
        int top, height, used;
    };
    /// A large picture that goes up a band of rows at a time.
    struct Uploading {
        const Picture* picture;
        Picture::Decoded decoded;
        unsigned texture = 0;
        int rows = 0;
    };

    bool holds(const Picture& picture) const {
        return picture.placement.generation == pages_.generation() ||
               picture.placement.generation == singles_.generation();
    }
    void load(const Picture& picture);
    void place(const Picture& picture, Picture::Decoded decoded);
    /// Uploads as much as `budget` bytes allows, and gives the bytes uploaded.
    std::ptrdiff_t startUploading(const Picture& picture, Picture::Decoded decoded, std::ptrdiff_t budget);
    std::ptrdiff_t continueUploading(std::ptrdiff_t budget);
    const Glyph& addGlyph(std::uint64_t key, const GlyphImage& painted);
    Placement upload(const Image& image, bool isBlank);
    Placement upload(const Image& image);
    Placement single(const Image& image, unsigned texture) const;
    Shelf& shelfFor(int width, int height);

    Group pages_, singles_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    Placement disc_;
    std::list<const Picture*> preparing_; ///< Decoding in the background.
    std::optional<Uploading> uploading_;
    std::set<std::string> decodedUnasked_;
};

} // namespace engine
