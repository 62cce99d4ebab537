#pragma once

#include "engine/render/Picture.h"

#include <functional>
#include <list>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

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
/// is black anyway, and what was made is kept. Shared pages and large pictures' textures outlive the scene
/// that filled them: `releaseAll` puts them back in pools, and a new scene takes its pages from there, and
/// for each large picture a texture of the same size, such as the same backdrop's when a scene comes back.
/// `makeRoomFor`, in a scene's first frame, adds to the pools what the scene's preloads will fill;
/// `makeRoomAhead`, as a scene's screen goes black before the next, does the same a little each frame.
/// Memory asks for textures back through disuse: one that two scenes in a row leave in its pool is let go of
/// as the next scene begins. The page pool never keeps more than `pooledPagesAtMost` pages, nor the other
/// more than `pooledSingleBytesAtMost`, the longest unused going first and what was made ahead last.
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
    static constexpr std::ptrdiff_t pooledSingleBytesAtMost = std::ptrdiff_t{128} << 20;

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
    /// first frame, which is long anyway, it uploads all that is ready, and makes all that is to be made
    /// ahead.
    void prepare(const std::function<const Picture*()>& wanted, bool eager = false);
    /// Makes ready, ahead of their upload, the textures that these pictures will go to: pages for the small
    /// ones, plus one for whatever else comes, and a texture of its own for each large one.
    void makeRoomFor(const std::vector<const Picture*>& pictures);
    /// The same, for the pictures of a scene still to come, made into the pools a few at a time from the
    /// frame after this one on, in frames that the caller knows to be black, about `aheadMillisecondsAFrame`
    /// of work each, until the next scene begins. Each call replaces what the last left to make.
    void makeRoomAhead(const std::vector<const Picture*>& pictures);
    /// Whether making the texture of a picture this size costs more than a frame may spend on it: more than a
    /// shared page, the most that the frames before a switch make at a time, which is twice what a frame may
    /// upload ahead of need. Such a texture is made in a long first frame.
    static bool costsMoreThanAFrame(Size size);
    /// Those of `pictures` of which that holds, in their order.
    static std::vector<const Picture*> costingMoreThanAFrame(std::vector<const Picture*> pictures);
    /// How many textures are still to be made ahead.
    int roomAheadLeft() const { return static_cast<int>(ahead_.size()); }
    static constexpr double aheadMillisecondsAFrame = 2;
    /// Whether drawing the picture now costs no decoding and no upload.
    bool holds(const Picture& picture) const {
        return picture.placement.generation == pages_.generation ||
               picture.placement.generation == singles_.generation;
    }
    /// How many textures have been made so far, by every instance.
    static int made();
    /// The shared pages in use, and those waiting in the pool.
    int pagesInUse() const { return static_cast<int>(pages_.textures.size()); }
    int pooledPages() const { return static_cast<int>(pool_.size()); }
    /// The large pictures' textures waiting in their pool, and the bytes that they hold.
    int pooledSingles() const { return static_cast<int>(singlePool_.size()); }
    std::ptrdiff_t pooledSingleBytes() const;

    /// The glyph known by `key`; `paint` is called the first time only.
    template <class Paint>
    const Glyph& glyph(std::uint64_t key, const Paint& paint) {
        const auto found = glyphs_.find(key);
        return found != glyphs_.end() ? found->second : addGlyph(key, paint());
    }
    /// Changes whenever the glyphs are let go of, so that whatever kept one knows to ask again.
    unsigned glyphGeneration() const { return pages_.generation; }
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
    /// A texture of the driver's, which only this handle lets go of.
    class Texture {
    public:
        /// Makes it, filled with `pixels` or, if null, left to be filled.
        Texture(int width, int height, const Pixel* pixels);
        Texture(Texture&& other) noexcept;
        Texture& operator=(Texture&& other) noexcept;
        Texture(const Texture&) = delete;
        Texture& operator=(const Texture&) = delete;
        ~Texture();

        unsigned id() const { return id_; }
        std::pair<int, int> size() const { return {width_, height_}; }
        std::ptrdiff_t bytes() const { return std::ptrdiff_t{width_} * height_ * 4; }

    private:
        unsigned id_;
        int width_, height_;
    };
    /// A texture waiting in its pool.
    struct Pooled {
        Texture texture;
        int scenesUnused = 0;
        bool isAhead = false; ///< Made for the scene to come.
    };
    /// Tells what was placed on the textures in use apart from what was placed before they were given up.
    static unsigned newGeneration();
    /// Textures in use, which are given up together: what was placed on them is then no longer.
    struct InUse {
        std::vector<Texture> textures;
        unsigned generation = newGeneration();

        /// Moves them to the end of `pool`, or before `at` in it.
        void giveUpTo(std::vector<Pooled>& pool);
        void giveUpTo(std::vector<Pooled>& pool, std::vector<Pooled>::iterator at);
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

    void load(const Picture& picture);
    void place(const Picture& picture, Picture::Decoded decoded);
    /// Uploads as much as `budget` bytes allows, and gives the bytes uploaded.
    std::ptrdiff_t startUploading(const Picture& picture, Picture::Decoded decoded, std::ptrdiff_t budget);
    std::ptrdiff_t continueUploading(std::ptrdiff_t budget);
    const Glyph& addGlyph(std::uint64_t key, const GlyphImage& painted);
    Placement upload(const Image& image, bool isBlank);
    Placement upload(const Image& image);
    Placement single(const Image& image, unsigned texture) const;
    /// A pooled texture of this size, taken into the singles, or else 0.
    unsigned takePooledSingle(int width, int height);
    /// Makes a texture among the singles.
    unsigned newSingle(int width, int height, const Pixel* pixels);
    Shelf& shelfFor(int width, int height);
    unsigned newPage();
    /// The sizes of the textures that these pictures need and the pools cannot give, pages among them; with
    /// `asNextScene`, counting what is in use now, which goes back to the pools as the next scene begins.
    std::vector<std::pair<int, int>> roomFor(const std::vector<const Picture*>& pictures,
                                             bool asNextScene) const;
    /// Makes a texture of this size into its pool.
    void makePooled(std::pair<int, int> size, bool isAhead = false);
    void makeSomeRoomAhead();

    /// Each texture is in one of these: the shared pages and the large pictures' textures, in use or pooled.
    InUse pages_, singles_;
    std::vector<Pooled> pool_, singlePool_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    Placement disc_;
    std::list<const Picture*> preparing_; ///< Decoding in the background.
    std::optional<Uploading> uploading_;
    std::vector<std::pair<int, int>> ahead_; ///< Still to make ahead, the last first.
    double aheadMillisecondsAByte_ = 0;      ///< What making the last of them cost.
    bool aheadWaitsAFrame_ = false;
    std::set<std::string> decodedUnasked_;
};

} // namespace engine
