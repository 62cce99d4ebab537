#include "engine/render/Textures.h"

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadClock.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr int pageSide = Textures::pageSide;
/// What a frame may upload ahead of need. A new texture costs about as much as filling it, or more: a large
/// picture's texture is made in a frame of its own.
constexpr std::ptrdiff_t uploadBudget = 2 << 20;
constexpr int decodesAhead = 4;
/// Buttons, icons, letters and particles, which are drawn in turns. Figures and sheets would crowd them
/// apart.
constexpr int largestSharedArea = 160 * 160;

bool isShared(int width, int height) {
    return width * height <= largestSharedArea && std::max(width, height) + 2 <= pageSide;
}

Image paintDisc() {
    constexpr float radius = Textures::discSide / 2.f;
    Image disc{Textures::discSide, Textures::discSide};
    for (int y = 0; y < disc.height; ++y)
        for (int x = 0; x < disc.width; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
            const auto cover =
                static_cast<std::uint8_t>(std::clamp((radius - distance) / 2 + 0.5f, 0.f, 1.f) * 255);
            disc.at(x, y) = {cover, cover, cover, cover};
        }
    return disc;
}

/// The image with its edge repeated once all round, so that filtering never reaches a neighbour.
Image withBorder(const Image& image) {
    Image bordered{image.width + 2, image.height + 2};
    for (int y = 0; y < bordered.height; ++y) {
        const Pixel* row = &image.at(0, std::clamp(y - 1, 0, image.height - 1));
        bordered.at(0, y) = row[0];
        std::copy_n(row, image.width, &bordered.at(1, y));
        bordered.at(image.width + 1, y) = row[image.width - 1];
    }
    return bordered;
}

int texturesMade = 0;

GLuint makeTexture(int width, int height, const Pixel* pixels) {
    ++texturesMade;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

} // namespace

Textures::Textures() : disc_(upload(paintDisc())) {
    // Pixels come and go in large blocks of every size. Left on the heap, their gaps would add up by the
    // hour. The heap's own lock guards the change; only a heap not yet set up would be at risk.
    ::mallopt(M_MMAP_THRESHOLD, 256 * 1024); // NOLINT(concurrency-mt-unsafe)
}

int Textures::made() {
    return texturesMade;
}

Textures::~Textures() = default;

Textures::Texture::Texture(int width, int height, const Pixel* pixels)
    : id_(makeTexture(width, height, pixels)), width_(width), height_(height) {}

Textures::Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

Textures::Texture& Textures::Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        glDeleteTextures(1, &id_);
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

Textures::Texture::~Texture() {
    glDeleteTextures(1, &id_); // Which passes over 0.
}

unsigned Textures::newGeneration() {
    static unsigned generations = 0;
    return ++generations;
}

void Textures::InUse::giveUpTo(std::vector<Pooled>& pool) {
    giveUpTo(pool, pool.end());
}

void Textures::InUse::giveUpTo(std::vector<Pooled>& pool, std::vector<Pooled>::iterator at) {
    std::vector<Pooled> given;
    for (Texture& texture : std::exchange(textures, {}))
        given.push_back({std::move(texture)});
    pool.insert(at, std::make_move_iterator(given.begin()), std::make_move_iterator(given.end()));
    generation = newGeneration();
}

namespace {

/// Lets go of the first `count` in the pool.
template <class Pool>
void letGoOfFirst(Pool& pool, std::size_t count) {
    pool.erase(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace

void Textures::releasePages() {
    pages_.giveUpTo(pool_);
    letGoOfFirst(pool_, pool_.size() - std::min<std::size_t>(pool_.size(), pooledPagesAtMost));
    shelves_.clear();
    glyphs_.clear();
    disc_ = upload(paintDisc());
}

std::ptrdiff_t Textures::pooledSingleBytes() const {
    std::ptrdiff_t bytes = 0;
    for (const Pooled& pooled : singlePool_)
        bytes += pooled.texture.bytes();
    return bytes;
}

void Textures::releaseAll() {
    if (uploading_) // Its pixels are kept, and go up again from the top.
        uploading_->texture = uploading_->rows = 0;
    // Each pool runs from the longest unused to the latest added, and is taken from at its end.
    for (std::vector<Pooled>* pool : {&pool_, &singlePool_}) {
        for (Pooled& pooled : *pool)
            ++pooled.scenesUnused;
        std::erase_if(*pool, [](const Pooled& pooled) { return pooled.scenesUnused >= 2; });
    }
    // What was made for the scene now beginning is the last to go, after what the scene before used.
    singles_.giveUpTo(singlePool_,
                      std::stable_partition(singlePool_.begin(), singlePool_.end(),
                                            [](const Pooled& pooled) { return !pooled.isAhead; }));
    for (Pooled& pooled : singlePool_)
        pooled.isAhead = false;
    std::ptrdiff_t kept = 0;
    std::size_t excess = singlePool_.size();
    while (excess > 0 && (kept += singlePool_[excess - 1].texture.bytes()) <= pooledSingleBytesAtMost)
        --excess;
    letGoOfFirst(singlePool_, excess);
    releasePages();
    ahead_.clear(); // What the new scene still needs, its own first frame makes.
    ::malloc_trim(0);
}

void Textures::load(const Picture& picture) {
    if (uploading_ && uploading_->picture == &picture) {
        continueUploading(std::numeric_limits<std::ptrdiff_t>::max());
        return;
    }
    if (!picture.isDecodingAhead() && decodedUnasked_.insert(picture.name()).second)
        log("{} is decoded as it is drawn", picture.name());
    place(picture, picture.takeDecoded());
}

void Textures::place(const Picture& picture, Picture::Decoded decoded) {
    if (!decoded.image)
        report(EventKind::Missing, picture.name());
    // A damaged picture is blank: nothing of it goes up.
    static const Image none;
    picture.placement = upload(decoded.image ? *decoded.image : none, decoded.isBlank || !decoded.image);
    picture.coverage = std::move(decoded.coverage);
}

void Textures::prepare(const std::function<const Picture*()>& wanted, bool eager) {
    if (eager)
        while (!ahead_.empty())
            makeSomeRoomAhead();
    else
        makeSomeRoomAhead();
    const std::ptrdiff_t frameBudget = eager ? std::numeric_limits<std::ptrdiff_t>::max() / 2 : uploadBudget;
    std::ptrdiff_t budget = frameBudget - continueUploading(frameBudget);
    // What was decoded ahead of time needs no decoder.
    auto decoding =
        std::ranges::count_if(preparing_, [](const Picture* each) { return !each->isDecodedAhead(); });
    while (decoding < decodesAhead)
        if (const Picture* next = wanted(); !next)
            break;
        else if (!holds(*next)) {
            next->decodeAhead();
            preparing_.push_back(next);
            decoding += next->isDecodedAhead() ? 0 : 1;
        }
    for (auto next = preparing_.begin(); next != preparing_.end();) {
        const Picture& picture = **next;
        if (holds(picture) || !picture.isDecodingAhead())
            next = preparing_.erase(next);
        else if (picture.isDecodedAhead() && budget > 0 && !uploading_) {
            budget -= startUploading(picture, picture.takeDecoded(), budget);
            next = preparing_.erase(next);
        } else
            ++next;
    }
}

std::ptrdiff_t Textures::startUploading(const Picture& picture, Picture::Decoded decoded,
                                        std::ptrdiff_t budget) {
    const Image* image = decoded.image ? &*decoded.image : nullptr;
    const std::ptrdiff_t bytes = image ? std::ssize(image->pixels) * 4 : 0;
    // What the budget covers twice over, making its texture and filling it, goes up in one call.
    if (!image || decoded.isBlank || isShared(image->width, image->height) || budget >= 2 * bytes) {
        place(picture, std::move(decoded));
        return bytes;
    }
    uploading_ = {&picture, std::move(decoded)};
    return budget < uploadBudget ? 0 : continueUploading(budget); // Making its texture costs most.
}

std::ptrdiff_t Textures::continueUploading(std::ptrdiff_t budget) {
    if (!uploading_)
        return 0;
    const Image& image = *uploading_->decoded.image;
    std::ptrdiff_t spent = 0;
    if (!uploading_->texture)
        uploading_->texture = takePooledSingle(image.width, image.height);
    if (!uploading_->texture) {
        uploading_->texture = newSingle(image.width, image.height, nullptr);
        spent = std::ssize(image.pixels) * 4;
    }
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{image.width} * 4;
    const int rows = static_cast<int>(
        std::clamp<std::ptrdiff_t>((budget - spent) / rowBytes, 1, image.height - uploading_->rows));
    glBindTexture(GL_TEXTURE_2D, uploading_->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, uploading_->rows, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &image.at(0, uploading_->rows));
    if ((uploading_->rows += rows) == image.height) {
        const Picture& picture = *uploading_->picture;
        picture.placement = single(image, uploading_->texture);
        picture.coverage = std::move(uploading_->decoded.coverage);
        uploading_.reset();
    }
    return spent + rows * rowBytes;
}

const Textures::Glyph& Textures::addGlyph(std::uint64_t key, const GlyphImage& painted) {
    const auto& [image, offset] = painted;
    return glyphs_[key] = {
               upload(image), {static_cast<float>(image.width), static_cast<float>(image.height)}, offset};
}

Textures::Shelf& Textures::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves_)
        if (shelf.used + width <= pageSide && height <= shelf.height && shelf.height <= height * 3 / 2 + 16)
            return shelf;
    height = (height + 15) / 16 * 16;
    const int top = shelves_.empty() ? pageSide : shelves_.back().top + shelves_.back().height;
    if (top + height > pageSide)
        return shelves_.emplace_back(Shelf{newPage(), 0, height, 0});
    return shelves_.emplace_back(Shelf{shelves_.back().page, top, height, 0});
}

unsigned Textures::newPage() {
    if (pool_.empty())
        return pages_.textures.emplace_back(pageSide, pageSide, nullptr).id();
    const Texture& page = pages_.textures.emplace_back(std::move(pool_.back().texture));
    pool_.pop_back();
    return page.id();
}

unsigned Textures::takePooledSingle(int width, int height) {
    const auto found =
        std::ranges::find_if(singlePool_.rbegin(), singlePool_.rend(), [&](const Pooled& each) {
            return each.texture.size() == std::pair{width, height};
        });
    if (found == singlePool_.rend())
        return 0;
    const Texture& taken = singles_.textures.emplace_back(std::move(found->texture));
    singlePool_.erase(std::next(found).base());
    return taken.id();
}

unsigned Textures::newSingle(int width, int height, const Pixel* pixels) {
    return singles_.textures.emplace_back(width, height, pixels).id();
}

std::vector<std::pair<int, int>> Textures::roomFor(const std::vector<const Picture*>& pictures,
                                                   bool asNextScene) const {
    // Of each size, the pooled textures that are not yet spoken for.
    std::map<std::pair<int, int>, int> spare;
    for (const Pooled& pooled : singlePool_)
        ++spare[pooled.texture.size()];
    if (asNextScene)
        for (const Texture& inUse : singles_.textures)
            ++spare[inUse.size()];
    std::vector<std::pair<int, int>> sizes;
    std::ptrdiff_t sharedArea = 0;
    std::set<const Picture*> counted; // A picture that is asked for twice needs one texture.
    for (const Picture* picture : pictures) {
        if (!counted.insert(picture).second)
            continue;
        const auto width = static_cast<int>(picture->size().width),
                   height = static_cast<int>(picture->size().height);
        if (!asNextScene && (holds(*picture) || (uploading_ && uploading_->picture == picture)))
            continue;
        if (isShared(width, height))
            sharedArea += std::ptrdiff_t{width + 2} * (height + 2);
        else if (int& left = spare[{width, height}]; left > 0)
            --left;
        else
            sizes.emplace_back(width, height);
    }
    // Shelves leave a part of each page empty; the page beyond is for glyphs and what comes unasked.
    constexpr std::ptrdiff_t pageArea = std::ptrdiff_t{pageSide} * pageSide;
    const std::ptrdiff_t pages =
        std::min<std::ptrdiff_t>((sharedArea * 4 / 3 + pageArea - 1) / pageArea + 1, pooledPagesAtMost);
    // The next scene's own first page, which it takes from the pool as it begins, is among those in use.
    const std::ptrdiff_t pooled = std::ssize(pool_) + (asNextScene ? std::ssize(pages_.textures) - 1 : 0);
    for (std::ptrdiff_t page = pooled; page < pages; ++page)
        sizes.emplace_back(pageSide, pageSide);
    return sizes;
}

void Textures::makePooled(std::pair<int, int> size, bool isAhead) {
    const auto [width, height] = size;
    Texture texture(width, height, nullptr);
    if (width == pageSide && height == pageSide)
        pool_.push_back({std::move(texture)});
    else
        singlePool_.push_back({std::move(texture), 0, isAhead});
}

void Textures::makeRoomFor(const std::vector<const Picture*>& pictures) {
    // Pooled textures that neither the first frame nor the preloads take are let go of first, so that the
    // scene never holds the last one's as well as its own.
    std::map<std::pair<int, int>, int> wanted;
    for (const Picture* picture : pictures)
        if (const auto size = picture->size();
            !isShared(static_cast<int>(size.width), static_cast<int>(size.height)) && !holds(*picture))
            ++wanted[{static_cast<int>(size.width), static_cast<int>(size.height)}];
    for (Pooled& pooled : std::exchange(singlePool_, {})) // What is not kept goes with the old pool.
        if (int& left = wanted[pooled.texture.size()]; left > 0) {
            --left;
            singlePool_.push_back(std::move(pooled));
        }
    std::ranges::for_each(roomFor(pictures, false), [this](auto size) { makePooled(size); });
    if (uploading_ && !uploading_->texture) {
        const Image& image = *uploading_->decoded.image;
        uploading_->texture = takePooledSingle(image.width, image.height);
        if (!uploading_->texture)
            uploading_->texture = newSingle(image.width, image.height, nullptr);
    }
}

void Textures::makeRoomAhead(const std::vector<const Picture*>& pictures) {
    ahead_ = roomFor(pictures, true);
    std::ranges::reverse(ahead_);
    // The frame that asks has enough to do: the black cover has come, or the scene has begun.
    aheadWaitsAFrame_ = true;
}

bool Textures::costsMoreThanAFrame(Size size) {
    static_assert(std::ptrdiff_t{pageSide} * pageSide * 4 == 2 * uploadBudget);
    return static_cast<double>(size.width) * size.height * 4 > 2 * uploadBudget;
}

std::vector<const Picture*> Textures::costingMoreThanAFrame(std::vector<const Picture*> pictures) {
    std::erase_if(pictures, [](const Picture* picture) { return !costsMoreThanAFrame(picture->size()); });
    return pictures;
}

void Textures::makeSomeRoomAhead() {
    // At least one a frame, however long it takes, and then each that the time left is likely to cover,
    // judged by what the last cost for its size: a large one is left to be the first of the next frame.
    if (std::exchange(aheadWaitsAFrame_, false))
        return;
    const double end = threadMilliseconds() + aheadMillisecondsAFrame;
    for (bool isFirst = true; !ahead_.empty(); isFirst = false) {
        const auto [width, height] = ahead_.back();
        const double bytes = static_cast<double>(width) * height * 4, start = threadMilliseconds();
        if (!isFirst && start + bytes * aheadMillisecondsAByte_ > end)
            return;
        makePooled(ahead_.back(), true);
        ahead_.pop_back();
        aheadMillisecondsAByte_ = (threadMilliseconds() - start) / bytes;
    }
}

Placement Textures::upload(const Image& image) {
    return upload(image, image.isBlank());
}

Placement Textures::single(const Image& image, unsigned texture) const {
    return {texture,
            {},
            {1 / static_cast<float>(image.width), 1 / static_cast<float>(image.height)},
            singles_.generation};
}

Placement Textures::upload(const Image& image, bool isBlank) {
    if (isBlank)
        return {.generation = singles_.generation};
    if (!isShared(image.width, image.height)) {
        if (const unsigned texture = takePooledSingle(image.width, image.height)) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.pixels.data());
            return single(image, texture);
        }
        return single(image, newSingle(image.width, image.height, image.pixels.data()));
    }

    const Image bordered = withBorder(image);
    Shelf& shelf = shelfFor(bordered.width, bordered.height);
    glBindTexture(GL_TEXTURE_2D, shelf.page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.used, shelf.top, bordered.width, bordered.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bordered.pixels.data());
    const Vec2 corner{static_cast<float>(shelf.used + 1), static_cast<float>(shelf.top + 1)};
    shelf.used += bordered.width;
    return {shelf.page, corner * (1.f / pageSide), {1.f / pageSide, 1.f / pageSide}, pages_.generation};
}

} // namespace engine
