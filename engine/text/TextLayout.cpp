#include "engine/text/TextLayout.h"

#include "engine/core/Runtime.h"

#include <linebreak.h>

#include <bit>
#include <mutex>

namespace engine {
namespace {

struct Line {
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
    Line line{begin, begin, 0}, lastBreak = line;
    for (float pen = 0; line.end < text.size();) {
        const char32_t letter = text[line.end];
        if (letter == '\n')
            return {begin, line.end + 1, line.width};
        pen += rules.font->advance(letter, rules.fontSize);
        if (letter != ' ' && !chances.empty() && pen > rules.dimensions.width && line.end > begin)
            return lastBreak.end > begin ? lastBreak : line;
        line = {begin, line.end + 1, letter == ' ' ? line.width : pen};
        if (!chances.empty() && chances[line.end - 1] == LINEBREAK_ALLOWBREAK)
            lastBreak = line;
    }
    return line;
}

} // namespace

TextLayout::TextLayout(const std::u32string& text, const Rules& rules) : size(rules.dimensions) {
    const auto chances = rules.dimensions.width > 0 ? breakChances(text) : std::vector<char>{};
    std::vector<Line> rows;
    for (std::size_t begin = 0; begin < text.size(); begin = rows.back().end)
        size.width = std::max(size.width, rows.emplace_back(nextLine(text, begin, chances, rules)).width);
    lines = static_cast<int>(rows.size());
    if (size.height == 0)
        size.height = static_cast<float>(lines) * rules.lineHeight;

    const float indent = rules.align == Align::Left ? 0 : rules.align == Align::Center ? 0.5f : 1;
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
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7fu >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            letter = letter << 6 | (text[i++] & 0x3f);
        letters += missing > 0 || length == 1 || length > 4 ? U'\uFFFD' : letter;
    }
    return letters;
}

} // namespace engine
