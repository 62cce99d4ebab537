#pragma once

#include "engine/text/Font.h"

#include <string>
#include <vector>

namespace engine {

enum class Align { Left, Center, Right };

/// Where each letter of a text stands.
struct TextLayout {
    struct Rules {
        const Font* font = nullptr;
        float fontSize = 0, lineHeight = 0;
        Align align = Align::Left;
        /// A width other than 0 wraps the lines; a height other than 0 fixes the box's.
        Size dimensions;
    };

    TextLayout() = default;
    TextLayout(const std::u32string& text, const Rules& rules);

    /// The letters of one line, its line feed aside.
    struct Span {
        std::size_t begin, end;
    };

    std::vector<Vec2> pens; ///< One for each letter, from the lower-left corner of the box.
    Size size;
    std::vector<Span> lines;
};

/// Whether a line holds one letter at most, blanks and punctuation aside. A wrapped paragraph never ends
/// on such a line where a break further back would spare it and still fit.
bool holdsOneLetterAtMost(std::u32string_view line);

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

} // namespace engine
