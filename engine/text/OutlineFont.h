/*
 * Declares a font that keeps one FreeType face open and answers questions about letters from a
 * cache. has and advance need only metrics, while draw and place also need rasterise for the
 * image. The FreeType types are merely declared here, which keeps its headers out of the files
 * that include this one.
 */
#pragma once

#include "engine/text/Font.h"

#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

struct GlyphImage;

/// A scalable font, painted at the window's real resolution.
class OutlineFont : public Font {
public:
    /// The closest installed font. Each is opened once and kept for the life of the process.
    static std::shared_ptr<const OutlineFont> installed(const std::string& family, bool bold);

    OutlineFont(const std::string& file, int faceIndex);
    // A copy would release the same library_ twice.
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;
    ~OutlineFont() override;

    bool has(char32_t letter) const override { return metrics(letter).glyph != 0; }
    float advance(char32_t letter, float size) const override { return metrics(letter).advance * size; }
    float lineHeight(float size) const override { return size * 1.2f; }
    void draw(Painter& painter, char32_t letter, float size, Vec2 pen, const Transform& toScreen,
              const Paint& paint) const override;
    std::optional<PlacedGlyph> place(Painter& painter, char32_t letter, float size, Vec2 pen,
                                     const Transform& toScreen) const override;

private:
    struct Metrics {
        unsigned glyph = 0;
        float advance = 0; ///< In ems.
    };

    const Metrics& metrics(char32_t letter) const;
    GlyphImage rasterise(unsigned glyph, long sixtyFourths, int phase) const;

    std::uint64_t id_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    // Filled by const methods as letters are first asked for, hence mutable; nothing here locks
    // it.
    mutable std::unordered_map<char32_t, Metrics> metrics_;
};

} // namespace engine
