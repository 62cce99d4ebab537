#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

#include <optional>

namespace engine {

struct TextStyle {
    /// A name given to `Assets::defineFont`, or the file of a bitmap font.
    std::string_view font;
    float size = 0;
    Color color = white;
    Vec2 anchor = anchor::center;
    Align align = Align::Center;
    /// The font's own when 0.
    float lineHeight = 0;
};

/// A text, as large as its letters unless it is given dimensions.
class Label : public Node {
public:
    static Ref<Label> create(std::string_view text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Wraps at the width. A height of 0 follows the text; any other holds it from the top.
    void setDimensions(Size dimensions);
    /// Wraps at `width`, rounded down, if the text as it stands is at least that wide.
    void wrapAt(float width);
    /// Squeezes this text and any later one sideways, where that is needed to keep within `width`.
    void fitWithin(float width) { widest_ = width; }
    Size size() const override;
    int lineCount() const { return static_cast<int>(layout().lines.size()); }
    /// The text of each line as it is laid out, without its line feed.
    std::vector<std::string> lines() const;

    std::size_t letterCount() const { return letters_.size(); }
    /// False for blanks and line breaks.
    bool hasGlyph(std::size_t letter) const {
        return letters_[letter] > ' ' && letters_[letter] != U'\u3000';
    }
    /// Overrides the label's own opacity, until the text changes.
    void setLetterOpacity(std::size_t letter, int opacity);

protected:
    void draw(Painter& painter, const Transform& toScreen) override;

private:
    /// What the letters were placed for.
    struct Placing {
        Transform toScreen;
        float pixelsPerPoint;
        unsigned glyphGeneration;

        friend bool operator==(const Placing&, const Placing&) = default;
    };

    const TextLayout& layout() const;
    void forgetLayout();
    void drawLetter(Painter& painter, std::size_t letter, const Transform& toScreen, const Paint& paint);

    std::string text_;
    std::u32string letters_;
    TextLayout::Rules rules_;
    std::optional<float> widest_;
    std::vector<std::optional<int>> letterOpacities_;
    mutable std::optional<TextLayout> layout_; ///< Worked out when first needed.
    /// Each letter's glyph, worked out when it is first drawn; kept until the label moves, its text changes
    /// or the glyphs are let go of.
    std::vector<std::optional<PlacedGlyph>> placed_;
    Placing placing_{};
};

} // namespace engine
