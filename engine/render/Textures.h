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
///
/// Making a texture is dear (the driver clears it and the kernel maps it in), so it is done where the screen
/// is black anyway. Shared pages outlive the scene that filled them: `releaseAll` puts them back in a pool,
/// and a new scene takes its pages from there. `makeRoomFor`, in a scene's first frame, adds to the pool
/// the pages that the scene's preloads will fill, and makes the textures of its large preloads.
/// Memory asks for pages back through disuse: a page that two scenes in a row leave in the pool is let go of
/// as the next scene begins, and the pool never keeps more than `pooledPagesAtMost`.
class Textures {
public:
    struct Glyph {
        Placement placement;
        Size size;
        Vec2 offset;
    };

    /// A shared page is `pageSide` pixels square.
    static constexpr int pageSide = 1024;
    static constexpr int pooledPagesAtMost = 24;

    Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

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
    /// Makes ready, ahead of their upload, the textures that these pictures will go to: pages for the small
    /// ones, plus one for whatever else comes, and a texture of its own for each large one.
    void makeRoomFor(const std::vector<const Picture*>& pictures);
    /// Whether drawing the picture now costs no decoding and no upload.
    bool holds(const Picture& picture) const {
        return picture.placement.generation == pages_.generation() ||
               picture.placement.generation == singles_.generation();
    }
    /// How many textures have been made so far, by every instance.
    static int made();
    /// The shared pages in use, and those waiting in the pool.
    int pagesInUse() const { return pages_.size(); }
    int pooledPages() const { return static_cast<int>(pool_.size()); }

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

    /// Let go of what is on the shared pages, or of everything, as a new scene begins. The pages go back to
    /// the pool. What is still needed comes back as it is drawn.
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
        /// Takes in a texture made elsewhere, or gives all of them up without deleting them; either way what
        /// was placed among them so far is no longer.
        void adopt(unsigned texture) { textures_.push_back(texture); }
        std::vector<unsigned> takeAll();
        void release();
        unsigned generation() const { return generation_; }
        int size() const { return static_cast<int>(textures_.size()); }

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

    struct PooledPage {
        unsigned texture;
        int scenesUnused = 0;
    };

    void load(const Picture& picture);
    void place(const Picture& picture, Picture::Decoded decoded);
    /// Uploads as much as `budget` bytes allows, and gives the bytes uploaded.
    std::ptrdiff_t startUploading(const Picture& picture, Picture::Decoded decoded, std::ptrdiff_t budget);
    std::ptrdiff_t continueUploading(std::ptrdiff_t budget);
    const Glyph& addGlyph(std::uint64_t key, const GlyphImage& painted);
    Placement upload(const Image& image, bool isBlank, const Picture* picture = nullptr);
    Placement upload(const Image& image);
    Placement single(const Image& image, unsigned texture) const;
    /// The texture made ahead for the picture, taken into the singles, or else 0.
    unsigned takeMadeAhead(const Picture* picture);
    Shelf& shelfFor(int width, int height);
    unsigned newPage();
    void deletePooled(std::size_t from);

    Group pages_, singles_;
    std::vector<PooledPage> pool_;
    std::unordered_map<const Picture*, unsigned> madeAhead_; ///< Not yet among the singles.
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    Placement disc_;
    std::list<const Picture*> preparing_; ///< Decoding in the background.
    std::optional<Uploading> uploading_;
    std::set<std::string> decodedUnasked_;
};

} // namespace engine
