/*
 * Breaks a text into lines, gives each letter a pen position, and converts between UTF-8 and
 * UTF-32. The constructor marks the possible breaks, takes the longest fitting line again and
 * again, and at a paragraph's end lets keepCompany pull letters down to a last line that is too
 * bare. The box's width is settled before the pens are set, since alignment needs it. The rows
 * cover the text without gaps, so pens has an entry even for line feeds.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Runtime.h"

#include <linebreak.h>

#include <algorithm>
#include <array>
#include <bit>
#include <mutex>

namespace engine {
namespace {

struct Line {
    // The end lies past the blanks and the line feed that close the line, so the next line begins
    // there.
    std::size_t begin, end;
    float width; ///< Without the blanks at its end.
};

/// These belong to the syllable before them, though the library would let them start a line.
constexpr std::u32string_view smallKana = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";

/// For each letter, whether a line may end after it.
std::vector<char> breakChances(const std::u32string& text) {
    const char* code = language() == Language::Chinese    ? "zh"
                       : language() == Language::Japanese ? "ja"
                                                          : "en";
    static std::once_flag indexed;
    std::call_once(indexed, init_linebreak);
    std::vector<char> chances(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), code, chances.data());
    for (std::size_t i = 1; i < text.size(); ++i)
        if (smallKana.find(text[i]) != smallKana.npos)
            chances[i - 1] = LINEBREAK_NOBREAK;
    return chances;
}

/// The longest line that starts at `begin` and fits. A word too long for any line is cut.
Line nextLine(const std::u32string& text, std::size_t begin, const std::vector<char>& chances,
              const TextLayout::Rules& rules) {
    // lastBreak remembers the line as it stood at the latest allowed break. With letters 10 wide
    // and a width of 50, "ab cdefg" overflows at the e, so the line goes back to "ab " with a
    // width of 20.
    Line line{begin, begin, 0}, lastBreak = line;
    for (float pen = 0; line.end < text.size();) {
        const char32_t letter = text[line.end];
        if (letter == '\n')
            return {begin, line.end + 1, line.width};
        pen += rules.font->advance(letter, rules.fontSize);
        // A blank never overflows a line, so blanks may hang over the edge. Testing line.end >
        // begin takes at least one letter however narrow the box is; otherwise the constructor's
        // loop would not advance.
        if (letter != ' ' && !chances.empty() && pen > rules.dimensions.width && line.end > begin)
            return lastBreak.end > begin ? lastBreak : line;
        line = {begin, line.end + 1, letter == ' ' ? line.width : pen};
        if (!chances.empty() && chances[line.end - 1] == LINEBREAK_ALLOWBREAK)
            lastBreak = line;
    }
    return line;
}

/// The line of the letters from `begin` to `end`, as `nextLine` measures it.
Line lineOf(const std::u32string& text, std::size_t begin, std::size_t end, const TextLayout::Rules& rules) {
    Line line{begin, begin, 0};
    for (float pen = 0; line.end < end && text[line.end] != '\n';) {
        const char32_t letter = text[line.end++];
        pen += rules.font->advance(letter, rules.fontSize);
        line.width = letter == ' ' ? line.width : pen;
    }
    return {begin, end, line.width};
}

bool holdsOneLetterAtMost(const std::u32string& text, const Line& line) {
    return engine::holdsOneLetterAtMost(std::u32string_view(text).substr(line.begin, line.end - line.begin));
}

/// Ends the line above `rows[last]` at an earlier break, so that `rows[last]` holds two letters; the line
/// above may in turn take letters from its own. False, with the rows as they were, when no such break fits.
bool keepCompany(const std::u32string& text, const std::vector<char>& chances, const TextLayout::Rules& rules,
                 std::vector<Line>& rows, std::size_t last) {
    // A line feed above means another paragraph, whose letters must stay there. Without wrapping,
    // every earlier row ends in one, so the empty chances are never read.
    if (last == 0 || text[rows[last - 1].end - 1] == '\n')
        return false;
    const Line above = rows[last - 1];
    for (std::size_t cut = rows[last].begin - 1; cut > above.begin; --cut) {
        if (chances[cut - 1] != LINEBREAK_ALLOWBREAK)
            continue;
        const Line below = lineOf(text, cut, rows[last].end, rules);
        // Moving the cut back only widens the line below, so no earlier break can fit either.
        if (below.width > rules.dimensions.width)
            return false;
        if (holdsOneLetterAtMost(text, below))
            continue;
        // The change is tried on a copy, as the recursive call may fail after these two rows have
        // changed.
        std::vector<Line> tried = rows;
        tried[last] = below;
        tried[last - 1] = lineOf(text, above.begin, cut, rules);
        if (!holdsOneLetterAtMost(text, tried[last - 1]) ||
            keepCompany(text, chances, rules, tried, last - 1)) {
            rows = std::move(tried);
            return true;
        }
    }
    return false;
}

/// Blanks, line feeds and punctuation, with the symbols among them: they keep a line's letters company
/// without counting as company themselves.
bool isMark(char32_t letter) {
    constexpr std::pair<char32_t, char32_t> marks[] = {
        {0, 0x2f},        {0x3a, 0x40},     {0x5b, 0x60},     {0x7b, 0x7f},     {0xa0, 0xbf},
        {0x2000, 0x206f}, {0x3000, 0x3004}, {0x3008, 0x3020}, {0x3030, 0x3030}, {0x30fb, 0x30fb},
        {0xff01, 0xff0f}, {0xff1a, 0xff20}, {0xff3b, 0xff40}, {0xff5b, 0xff65}};
    return std::ranges::any_of(marks,
                               [=](auto range) { return letter >= range.first && letter <= range.second; });
}

} // namespace

bool holdsOneLetterAtMost(std::u32string_view line) {
    return std::ranges::count_if(line, [](char32_t letter) { return !isMark(letter); }) < 2;
}

TextLayout::TextLayout(const std::u32string& text, const Rules& rules) : size(rules.dimensions) {
    const auto chances = rules.dimensions.width > 0 ? breakChances(text) : std::vector<char>{};
    std::vector<Line> rows;
    for (std::size_t begin = 0; begin < text.size(); begin = rows.back().end) {
        rows.push_back(nextLine(text, begin, chances, rules));
        const std::size_t end = rows.back().end;
        if ((end == text.size() || text[end - 1] == '\n') && holdsOneLetterAtMost(text, rows.back()))
            keepCompany(text, chances, rules, rows, rows.size() - 1);
    }
    for (const Line& line : rows) {
        // A single letter wider than the box still gets a line, so the box may grow beyond the
        // width asked for.
        size.width = std::max(size.width, line.width);
        lines.push_back({line.begin, line.end - (text[line.end - 1] == '\n' ? 1 : 0)});
    }
    if (size.height == 0)
        size.height = static_cast<float>(lines.size()) * rules.lineHeight;

    const float indent = rules.align == Align::Left ? 0 : rules.align == Align::Center ? 0.5f : 1;
    // Starts half a line above the box, so that the first subtraction lands on the middle of the
    // top line: two lines of height 30 make a box of 60, a start at 75 and pens at 45 and 15.
    Vec2 pen{0, size.height + rules.lineHeight / 2};
    pens.reserve(text.size());
    for (const Line& line : rows) {
        pen = {(size.width - line.width) * indent, pen.y - rules.lineHeight};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pens.push_back(pen);
            pen.x += rules.font->advance(text[i], rules.fontSize);
        }
    }
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The count of leading ones is the sequence's length: 0 for ASCII, 1 for a stray
        // continuation byte. The lead 0xE3 gives 3 and keeps its low four bits; with 0x81 and 0x82
        // the letter becomes 0x3042.
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7fu >> length);
        int missing = std::max(length - 1, 0);
        // A sequence cut short stops at the byte that doesn't belong to it, which is then read as
        // a new lead.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            letter = letter << 6 | (text[i++] & 0x3f);
        letters += missing > 0 || length == 1 || length > 4 ? U'\uFFFD' : letter;
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    constexpr std::array<char32_t, 5> leads{0, 0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t letter : letters) {
        const int length = letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
        // The letter 0x3042 takes 3 bytes: the lead 0xe0 | 3, then 0x81 and 0x82.
        text += static_cast<char>(leads[length] | letter >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i)
            text += static_cast<char>(0x80 | (letter >> 6 * i & 0x3f));
    }
    return text;
}

} // namespace engine
