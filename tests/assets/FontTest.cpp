/*
 * Reads the built fonts as plain JSON, without the engine's font code, and checks their glyph
 * tables. Glyph boxes must not touch in the picture, and the advances of the longest banners must
 * add up to no more than the screen has room for.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

const std::filesystem::path assets = VORTANEL_ASSET_DIR;

nlohmann::json loadFont(const std::string& name) {
    return nlohmann::json::parse(std::ifstream(assets / "fonts" / (name + ".fnt")));
}

struct Glyph {
    int x, y, width, height, advance;
};

Glyph glyphOf(const nlohmann::json& font, char letter) {
    // Glyphs are keyed by character code in decimal, so 'A' is under "65". A glyph that is not
    // there throws, which fails the test.
    const auto& entry = font.at("glyphs").at(std::to_string(letter));
    return {entry.at(0), entry.at(1), entry.at(2), entry.at(3), entry.at(6)};
}

// Shared edges count as touching: next to a box at x 0 with width 10, one at 10 touches and one at
// 11 does not.
bool touch(const Glyph& a, const Glyph& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

int widthOf(std::string_view text, const std::string& fontName) {
    const auto font = loadFont(fontName);
    int width = 0;
    for (const char letter : text)
        width += glyphOf(font, letter).advance;
    return width;
}

TEST(Fonts, HoldEveryPrintableCharacterWithAClearPixelBetween) {
    for (const std::string name : {"damageLabel", "fontBlur_Bold", "fontBlur_italic36"}) {
        const auto font = loadFont(name);
        EXPECT_TRUE(exists(assets / "images" / font.at("picture").get<std::string>())) << name;
        EXPECT_GT(glyphOf(font, ' ').advance, 0) << name;
        for (char letter = '!'; letter <= '~'; ++letter) {
            const Glyph glyph = glyphOf(font, letter);
            EXPECT_GT(glyph.width, 0) << name << ' ' << letter;
            // Stopping below `letter` compares a pair once and never a glyph with itself.
            for (char other = '!'; other < letter; ++other)
                EXPECT_FALSE(touch(glyph, glyphOf(font, other))) << name << ' ' << letter << other;
        }
    }
}

TEST(Fonts, LongestBannersFitTheScreenAsTheyDrift) {
    constexpr int room = 640 - 2 * 10;
    EXPECT_LE(widthOf("CARNIVAL IN MICHIGAN", "fontBlur_Bold"), room);
    EXPECT_LE(widthOf("Now is the chance!! Kill the zombies!!", "fontBlur_italic36"), room);
}

} // namespace
