/*
 * Reads a PNG's size from its header and leaves the pixels in the source until they are wanted.
 * `decodeAhead` may start on them in the background; `takeDecoded` then collects the result.
 * Rounds let a caller drop work not asked for lately.
 */
#include "engine/render/Picture.h"

#include <utility>

namespace engine {
namespace {

constexpr std::uint32_t longestSide = 8192;

unsigned askingRound = 0;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The cast keeps a signed char from spilling into the upper bits.
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

} // namespace

void Picture::decodeAhead() const {
    askedInRound_ = askingRound;
    if (!ahead_ && source_)
        ahead_.emplace([source = source_] { return Decoded{decodeFrom(source)}; });
}

unsigned Picture::beginAskingRound() {
    return ++askingRound;
}

void Picture::forgetAheadAskedBefore(unsigned round) const {
    // A picture last asked for in round 3 outlives a call with 3 and is dropped by one with 4.
    if (ahead_ && askedInRound_ < round) {
        ahead_->cancel();
        ahead_.reset();
    }
}

bool Picture::isDecodedAhead() const {
    return ahead_ && ahead_->isReady();
}

Picture::Decoded Picture::takeDecoded() const {
    auto ahead = std::exchange(ahead_, std::nullopt);
    return ahead ? ahead->take() : Decoded{decode()};
}

std::optional<Picture> Picture::fromPng(std::string_view name, std::string_view header, Source source) {
    if (header.size() < headerBytes || !header.starts_with("\x89PNG"))
        return std::nullopt;
    // After the 8-byte signature come the first chunk's length and type, 4 bytes each.
    const std::uint32_t width = bigEndian(header.substr(16, 4)), height = bigEndian(header.substr(20, 4));
    if (width > longestSide || height > longestSide)
        return std::nullopt;
    Picture picture;
    picture.name_ = name;
    picture.source_ = std::move(source);
    picture.size_ = {static_cast<float>(width), static_cast<float>(height)};
    return picture;
}

} // namespace engine
