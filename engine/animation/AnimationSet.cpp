/*
 * Writes an animation set as one run of bytes and reads it back. Both directions visit the same
 * fields in the same order: signature, sheets, then each clip's name, sheet index and frames.
 * Pieces are copied as raw memory, so the layout of Piece is part of the format, and encode and
 * decode must change together.
 */
#include "engine/animation/AnimationSet.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::string_view signature = "VRTLRIG1";

/// Writes little-endian counts, each followed by what it counts.
struct Writer {
    std::string bytes{signature};

    void number(std::size_t value) {
        const auto word = static_cast<std::uint32_t>(value);
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    template <class Array>
    void array(const Array& items) {
        number(items.size());
        bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof items[0]);
    }
};

/// Reads what Writer wrote; past the end it gives zeroes and is no longer `intact`.
struct Reader {
    std::string_view rest;
    bool intact = true;

    // A failed read leaves intact false for good, so decode can read on and test it once at the
    // end.
    std::uint32_t number() {
        std::uint32_t word = 0;
        intact = intact && rest.size() >= sizeof word;
        if (intact)
            take(&word, sizeof word);
        return word;
    }
    std::size_t count(std::size_t leastItemSize) {
        const std::size_t items = number();
        // Checked before anything is allocated: with 40 bytes left and items of at least 4, a
        // count of 11 is refused.
        intact = intact && items <= rest.size() / leastItemSize;
        return intact ? items : 0;
    }
    template <class Array>
    void array(Array& items) {
        items.resize(count(sizeof items[0]));
        if (!items.empty())
            take(items.data(), items.size() * sizeof items[0]);
    }
    void take(void* target, std::size_t size) {
        std::memcpy(target, rest.data(), size);
        rest.remove_prefix(size);
    }
};

} // namespace

std::string AnimationSet::encode() const {
    Writer out;
    out.number(sheets.size());
    for (const auto& sheet : sheets)
        out.array(sheet);
    out.number(clips.size());
    for (const auto& clip : clips) {
        out.array(clip.name);
        out.number(clip.sheet);
        out.number(clip.frames.size());
        for (const auto& frame : clip.frames)
            out.array(frame);
    }
    // A member of a local is not moved on return by itself; without the move the whole string
    // would be copied.
    return std::move(out.bytes);
}

std::optional<AnimationSet> AnimationSet::decode(std::string_view bytes) {
    if (!bytes.starts_with(signature))
        return std::nullopt;
    Reader in{bytes.substr(signature.size())};
    AnimationSet set;
    set.sheets.resize(in.count(sizeof(std::uint32_t)));
    for (auto& sheet : set.sheets)
        in.array(sheet);
    // The smallest clip is three words: name length, sheet index and frame count.
    set.clips.resize(in.count(3 * sizeof(std::uint32_t)));
    for (auto& clip : set.clips) {
        in.array(clip.name);
        clip.sheet = in.number();
        clip.frames.resize(in.count(sizeof(std::uint32_t)));
        for (auto& frame : clip.frames)
            in.array(frame);
        // The player indexes sheets with clip.sheet and subtracts 1 from the number of frames, so
        // both must hold for every clip that leaves here.
        if (clip.sheet >= set.sheets.size() || clip.frames.empty())
            return std::nullopt;
    }
    return in.intact ? std::optional(std::move(set)) : std::nullopt;
}

} // namespace engine
