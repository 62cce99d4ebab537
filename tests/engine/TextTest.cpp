/*
 * Checks how text is decoded, broken into lines, aligned and drawn. The layout tests use a font of
 * unit squares, so that widths are counts of letters, and write the expected breaks as bars within
 * the text itself. The drawing tests render labels and compare pixels, either with a small map of
 * the picture or with those of a newly made label.
 */
#include "engine/text/Label.h"
#include "tests/engine/EngineTest.h"

#include <span>

namespace engine {
namespace {

/// Every letter is one point wide and one high.
struct SquareFont : Font {
    bool has(char32_t) const override { return true; }
    // A width of 4 therefore means four letters on a line, whatever the letters are.
    float advance(char32_t, float) const override { return 1; }
    float lineHeight(float) const override { return 1; }
    void draw(Painter&, char32_t, float, Vec2, const Transform&, const Paint&) const override {}
};

const SquareFont squareFont;

/// The text as `width` wraps it, with a bar wherever a line ends other than at a line feed.
std::u32string wrapped(const std::u32string& text, float width) {
    const TextLayout layout(text, {&squareFont, 1, 1, Align::Left, {width, 0}});
    std::u32string barred;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // There is one pen for each character of the text, line feeds included, so a change of
        // height between neighbours marks a new line.
        if (i > 0 && layout.pens[i].y != layout.pens[i - 1].y && text[i - 1] != '\n')
            barred += U'|';
        barred += text[i];
    }
    // Ties the size to the pens: one line, plus one for each bar and each line feed. "Never
    // wrapped\n\nbut at line feeds" has to be 3 high.
    EXPECT_EQ(layout.size.height, 1 + std::ranges::count(barred, U'|') + std::ranges::count(text, U'\n'));
    return barred;
}

using Wrap = std::tuple<Language, float, std::u32string>;

// Each case gives only the result; the input is the same text with the bars taken out. The runtime
// sets the language and has to live while the text is laid out.
void expectWraps(std::span<const Wrap> cases) {
    for (const auto& [tongue, width, expected] : cases) {
        const Runtime runtime({.language = tongue});
        std::u32string text = expected;
        std::erase(text, U'|');
        EXPECT_EQ(wrapped(text, width), expected);
    }
}

TEST(TextLayout, EachLanguageWrapsByItsOwnRules) {
    using enum Language;
    // Blanks at the end of a line may overhang, so "Kill   " fits a width of 4, and a word longer
    // than the line is cut. A width of 0 means no wrapping. In "你好勇|士。再见" the 士 moves down
    // although it fits, since the full stop may not begin a line.
    expectWraps(std::initializer_list<Wrap>{{English, 9, U"Kill the |zombies, |hero!"},
                                            {English, 4, U"Kill   |them"},
                                            {English, 7, U"a half-|dead |one"},
                                            {English, 4, U"a |Graa|aagh"},
                                            {English, 0, U"Never wrapped\n\nbut at line feeds"},
                                            {Chinese, 4, U"勇士打败|了魔王"},
                                            {Chinese, 4, U"你好勇|士。再见"},
                                            {Chinese, 4, U"总统说|“你好”"},
                                            {Japanese, 4, U"これは|「剣」だ"},
                                            {Japanese, 4, U"ゾンビ|だった"},
                                            {Japanese, 4, U"冥王の|ハーデス"},
                                            {Japanese, 5, U"勇者は|LEVEL|が高い"}});
}

TEST(TextLayout, AWrappedParagraphEndsOnTwoLettersWhereABreakFurtherBackFits) {
    using enum Language;
    // In the first case eight letters fit, but the full stop cannot begin a line, and 安 alone with
    // it would be one letter; so 金 comes down too. With a width of 3, 勇士！！ would be four wide, and
    // 士 has to stay alone.
    expectWraps(std::initializer_list<Wrap>{
        {Chinese, 8, U"总统阁下万福|金安。"},
        {Chinese, 8, U"魔爪恐将伸向|海外……"},
        {Japanese, 5, U"減らし|ます。"},
        {Japanese, 4, U"じい|ちゃん"},
        // The line above would be left alone in turn, so it takes a letter from the one above it.
        {Chinese, 4, U"勇士打|败了|魔王！！"},
        // Nothing else fits the width, or keeps the line above company.
        {Chinese, 3, U"你好勇|士！！"},
        {Chinese, 2, U"你好|吗"},
        // A line feed is the writer's own break.
        {Chinese, 4, U"安\n勇士打|败了"},
        {Chinese, 4, U"勇士打|败了\n安"}});
    // Punctuation does not count as a letter, so three characters can still hold just one.
    EXPECT_TRUE(holdsOneLetterAtMost(U"い！」"));
    EXPECT_FALSE(holdsOneLetterAtMost(U"ab"));
}

TEST(TextLayout, LinesAreAlignedWithoutTheirLastBlanksAndHangFromTheTop) {
    const Runtime runtime({});
    for (const auto& [align, x] : {std::pair{Align::Left, 0}, {Align::Center, 2}, {Align::Right, 4}})
        EXPECT_THAT(TextLayout(U"ab cdefg", {&squareFont, 1, 2, align, {6, 10}}).pens[0], IsAt(x, 9));
}

TEST(TextLayout, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("aé勇😀"), U"aé勇😀");
    // A sequence that breaks off gives one replacement, not one for each byte: \xe5\x8b becomes a
    // single one, and the z after it is kept.
    EXPECT_EQ(decodeUtf8("\x80z\xe5\x8bz\xff\xf0"), U"\uFFFDz\uFFFDz\uFFFD\uFFFD");
}

TEST_F(DrawingTest, ALettersOpacityOverridesItsLabelsUntilTheTextChanges) {
    addPicture("letters.png", {"wg"});
    // The glyphs are keyed by code point: 32 is the blank, 87 is W and 71 is G.
    addFile("letters.fnt", R"({"picture": "letters.png", "lineHeight": 20, "glyphs":
        {"32": [0, 0, 0, 0, 0, 0, 20], "87": [0, 0, 20, 20, 0, 0, 20], "71": [20, 0, 20, 20, 0, 0, 20]}})");
    const auto label =
        stage().add(Label::create("WG W", {.font = "letters.fnt", .anchor = anchor::left}), {0, 90});
    EXPECT_EQ(look(), "wg.w. ..... ..... ..... .....");
    label->setOpacity(0);
    // Letters are counted with the blank, so 3 is the second W. Setting the same text again keeps
    // its opacity; the different text below drops it, and the label's own 0 hides everything.
    label->setLetterOpacity(3, 128);
    label->setText("WG W");
    EXPECT_EQ(look(), "...h. ..... ..... ..... .....");
    label->setText("WWWW?");
    EXPECT_EQ(look(), blank);
    EXPECT_THAT(missing, testing::ElementsAre("U+003F"));

    label->setOpacity(255);
    label->setText("WWGG");
    // Four letters of 20 make 80, so they shrink to half, and each cell of the picture now holds
    // two of them.
    label->fitWithin(40);
    EXPECT_EQ(look(), "wg... ..... ..... ..... .....");
}

TEST_F(DrawingTest, OutlineLettersAreAsSharpInALargerWindow) {
    assets().defineFont("sans", "Noto Sans CJK JP", true);
    stage().add(Label::create("田", {"sans", 60}), {50, 50});
    const auto count = [this](int least, int most) {
        return static_cast<double>(std::ranges::count_if(
            draw().pixels, [=](Pixel pixel) { return pixel.red >= least && pixel.red <= most; }));
    };
    // Measured before the window grows, as the later counts are divided by these.
    const double ink = count(128, 255), edge = count(16, 239);
    EXPECT_GT(ink, 1000);
    renderer.setViewport({0, 0, 200, 200});
    // Four times the area gives four times the ink, while the outline, where the soft pixels lie,
    // is only twice as long.
    EXPECT_NEAR(count(128, 255) / ink, 4, 0.5);
    EXPECT_LT(count(16, 239) / edge, 3)
        << "a stretched letter would have four times the soft pixels, or more";
}

TEST_F(DrawingTest, AnOutlineLabelDrawsAsANewOneWouldAfterItMovesChangesOrLosesItsGlyphs) {
    assets().defineFont("sans", "Noto Sans CJK JP", false);
    const auto label = stage().add(Label::create("勇者", {"sans", 30}), {50, 50});
    // Draws the label first, then hides it and draws a fresh one with the same text, colour and
    // place. Every pixel has to agree, and the scene is put back for the next call.
    const auto drawnAsNew = [&] {
        const Image drawn = draw();
        label->setVisible(false);
        const auto copy =
            stage().add(Label::create(label->text(), {"sans", 30, label->color()}), label->position());
        const bool same = draw().pixels == drawn.pixels;
        copy->remove();
        label->setVisible(true);
        return same;
    };
    EXPECT_TRUE(drawnAsNew());
    label->setPosition({50.4f, 50});
    EXPECT_TRUE(drawnAsNew()) << "a third of a pixel over, the letters are painted anew";
    label->setText("魔王");
    label->setColor({255, 0, 0});
    EXPECT_TRUE(drawnAsNew());
    // The label itself does not change here, so it has to notice by itself that its painted glyphs
    // are gone.
    renderer.textures().releaseAll();
    EXPECT_TRUE(drawnAsNew());
}

} // namespace
} // namespace engine
