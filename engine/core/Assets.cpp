/*
 * Turns asset names into parsed objects and keeps each one in a cache for its kind. A lookup finds
 * the file through `Files`, parses its bytes and stores the result, or an empty object if parsing
 * fails, so a failed load is not tried again. Particle and bitmap font parsers are given this
 * object too, so one load can lead to others. A separate queue holds plain pointers to the
 * pictures to make ready early.
 */
#include "engine/core/Assets.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/core/Events.h"
#include "engine/core/Files.h"
#include "engine/render/ParticleDefinition.h"
#include "engine/render/Picture.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/OutlineFont.h"

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

/// The file's bytes, or no more of its first than `atMost`.
std::string bytesOf(const std::optional<std::filesystem::path>& file,
                    std::size_t atMost = std::string::npos) {
    std::ifstream stream(file.value_or(""), std::ios::binary | std::ios::ate);
    // The stream opens at its end, so `tellg` gives the size; it gives -1 when opening failed,
    // which becomes 0 here.
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0));
    std::string bytes(std::min(size, atMost), '\0');
    return stream.seekg(0).read(bytes.data(), std::ssize(bytes)) ? std::move(bytes) : std::string();
}

// `load` runs before the entry is inserted, so it may itself add to the caches. Entries hold
// pointers, so the references handed out survive a rehash.
template <class Cache, class Load>
const auto& cached(Cache& cache, std::string_view name, Load load) {
    auto entry = cache.find(name);
    if (entry == cache.end())
        entry = cache.emplace(name, load()).first;
    return *entry->second;
}

/// What was parsed, or an empty stand-in. An absent file has been reported already; a damaged one is now.
template <class T>
std::shared_ptr<T> orEmpty(std::optional<T> parsed, std::string_view file, Files& files) {
    if (!parsed && files.find(file))
        report(EventKind::Missing, file);
    return std::make_shared<T>(std::move(parsed).value_or(T{}));
}

} // namespace

Assets::Assets(Files& files) : files_(files) {}

Assets::~Assets() = default;

std::string Assets::read(std::string_view file) {
    return bytesOf(files_.find(file));
}

const Picture& Assets::picture(std::string_view file) {
    return cached(pictures_, file, [&] {
        const auto path = files_.find(file);
        // Only the header's bytes are read here. The loader for the whole file has its own copy of
        // the path, so it can run after this call has returned.
        return orEmpty(
            Picture::fromPng(file, bytesOf(path, Picture::headerBytes), [path] { return bytesOf(path); }),
            file, files_);
    });
}

const ParticleDefinition& Assets::particles(std::string_view file) {
    return cached(particles_, file,
                  [&] { return orEmpty(ParticleDefinition::parse(read(file), *this), file, files_); });
}

const AnimationLibrary& Assets::animations(std::string_view name) {
    return cached(animations_, name, [&] {
        const std::string file = std::string(name) + ".ssbp";
        return orEmpty(AnimationLibrary::parse(file, read(file)), file, files_);
    });
}

const Font& Assets::font(std::string_view name) {
    return cached(fonts_, name, [&] { return orEmpty(BitmapFont::parse(read(name), *this), name, files_); });
}

// The first definition of a name stays. Define a font before `font` is asked for it, or the name
// is already taken by what was loaded as a bitmap font.
void Assets::defineFont(std::string_view name, const std::string& family, bool bold) {
    fonts_.try_emplace(std::string(name), OutlineFont::installed(family, bold));
}

void Assets::preload(const Picture& wanted) {
    if (std::ranges::find(preloads_, &wanted) != preloads_.end())
        return;
    // What is decoding ahead is the quickest to make ready: it goes before the rest, in the order asked.
    const auto rest =
        wanted.isDecodingAhead()
            ? std::ranges::find_if(preloads_, [](const Picture* each) { return !each->isDecodingAhead(); })
            : preloads_.end();
    // With A decoding and B not, a decoding C makes the queue A, C, B; a C that is not decoding
    // goes after B.
    preloads_.insert(rest, &wanted);
}

void Assets::forgetPicturesAskedBefore(unsigned round) {
    for (const auto& [name, picture] : pictures_)
        picture->forgetAheadAskedBefore(round);
    // Animation sheets belong to their libraries and not to `pictures_`, so they need a pass of
    // their own.
    for (const auto& [name, library] : animations_)
        for (const Picture& sheet : library->sheets)
            sheet.forgetAheadAskedBefore(round);
}

const Picture* Assets::takePreload() {
    if (preloads_.empty())
        return nullptr;
    const Picture* next = preloads_.front();
    preloads_.pop_front();
    return next;
}

} // namespace engine
