/*
 * Finds an installed font through fontconfig, opens it with FreeType and turns its letters into
 * images placed on the screen. draw goes through place, which picks the glyph index, pixel size
 * and sub-pixel phase, asks the painter's textures for the image under a key made of these, and
 * returns it with its transform. A font that failed to open stays usable as an object: its metrics
 * are zero and its images empty.
 */
#include "engine/text/OutlineFont.h"

#include "engine/core/Events.h"
#include "engine/render/Painter.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <map>

namespace engine {
namespace {

/// How far the baseline lies under the middle of the ideographic square, in ems.
constexpr float baselineDrop = 0.38f;
/// Letters are painted at this many offsets within a pixel, which keeps small text evenly spaced and sharp.
constexpr int phases = 3;

// FcFontMatch picks the nearest font, so an unknown family can still give a file. If none comes
// back, the family name stands in for the path, so that the constructor has a name to report.
std::pair<std::string, int> locate(const std::string& family, bool bold) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {family, 0};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The path belongs to match, so it is copied into the returned string before match is
    // destroyed.
    return {reinterpret_cast<const char*>(file), index};
}

std::uint64_t nextId() {
    static std::uint64_t fonts = 0;
    return ++fonts;
}

} // namespace

std::shared_ptr<const OutlineFont> OutlineFont::installed(const std::string& family, bool bold) {
    static std::map<std::pair<std::string, bool>, std::shared_ptr<const OutlineFont>> opened;
    auto& font = opened[{family, bold}];
    if (!font) {
        const auto [file, index] = locate(family, bold);
        font = std::make_shared<OutlineFont>(file, index);
    }
    return font;
}

OutlineFont::OutlineFont(const std::string& file, int faceIndex) : id_(nextId()) {
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file.c_str(), faceIndex, &face_) != 0)
        report(EventKind::Missing, file);
}

OutlineFont::~OutlineFont() {
    // Closing the library also frees the face opened from it, so face_ needs no call of its own.
    FT_Done_FreeType(library_);
}

const OutlineFont::Metrics& OutlineFont::metrics(char32_t letter) const {
    // The entry starts zeroed. A letter that the font lacks is cached with glyph 0, which has
    // reads as absent.
    const auto [entry, isNew] = metrics_.try_emplace(letter);
    if (isNew && face_) {
        const FT_UInt glyph = FT_Get_Char_Index(face_, letter);
        FT_Fixed advance = 0;
        FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
        entry->second = {glyph, static_cast<float>(advance) / static_cast<float>(face_->units_per_EM)};
    }
    return entry->second;
}

GlyphImage OutlineFont::rasterise(unsigned glyph, long sixtyFourths, int phase) const {
    if (!face_)
        return {};
    // The phase becomes a shift of 0, 21 or 42 sixty-fourths of a pixel. FreeType applies it to
    // the outline as the glyph loads, so it must be set first; embedded bitmaps would ignore it,
    // hence FT_LOAD_NO_BITMAP.
    FT_Vector shift{phase * 64 / phases, 0};
    FT_Set_Transform(face_, nullptr, &shift);
    if (FT_Set_Char_Size(face_, 0, sixtyFourths, 72, 72) != 0 ||
        FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    Image image{static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2};
    for (int y = 1; y < image.height - 1; ++y)
        for (int x = 1; x < image.width - 1; ++x) {
            const std::uint8_t cover = bitmap.buffer[(y - 1) * bitmap.pitch + x - 1];
            image.at(x, y) = {cover, cover, cover, cover};
        }
    return {std::move(image),
            {static_cast<float>(face_->glyph->bitmap_left - 1),
             static_cast<float>(face_->glyph->bitmap_top + 1)}};
}

void OutlineFont::draw(Painter& painter, char32_t letter, float size, Vec2 pen, const Transform& toScreen,
                       const Paint& paint) const {
    const PlacedGlyph placed = *place(painter, letter, size, pen, toScreen);
    painter.glyph(placed.glyph, placed.toScreen, paint);
}

std::optional<PlacedGlyph> OutlineFont::place(Painter& painter, char32_t letter, float size, Vec2 pen,
                                              const Transform& toScreen) const {
    const float density = painter.pixelsPerPoint();
    Vec2 origin = toScreen(pen - Vec2{0, baselineDrop * size});
    int phase = 0;
    // Only under a plain translation is the origin snapped to pixels. With x at 10.5 pixels,
    // column is 10 and phase is 1, so the image itself carries a shift of a third of a pixel.
    if (toScreen.right == Vec2{1, 0} && toScreen.up == Vec2{0, 1}) {
        const float column = std::floor(origin.x * density);
        phase = static_cast<int>((origin.x * density - column) * phases);
        origin = Vec2{column, std::round(origin.y * density)} * (1 / density);
    }
    const unsigned index = metrics(letter).glyph;
    const long sixtyFourths = std::lround(size * density * 64);
    // The key must tell apart all that rasterise depends on. Size 16 at density 2 gives 2048
    // sixty-fourths; with phase 1 the middle part is 2048 * 3 + 1 = 6145, which no other size and
    // phase share.
    const std::uint64_t key =
        id_ << 56 | static_cast<std::uint64_t>(sixtyFourths * phases + phase) << 24 | index;
    const auto& glyph = painter.textures().glyph(key, [&] { return rasterise(index, sixtyFourths, phase); });
    return PlacedGlyph{glyph,
                       {toScreen.right * (1 / density), toScreen.up * (-1 / density),
                        origin + toScreen.along(glyph.offset * (1 / density))}};
}

} // namespace engine
