/*
 * Turns a text into letters, lays them out when a size or a drawing first needs it, and draws them
 * one by one. A new text or new dimensions drop both the layout and the placed glyphs, which the
 * next use works out again. Squeezing to a greatest width happens outside the layout, in size()
 * and draw(), so changing that width drops nothing.
 */
#include "engine/text/Label.h"

#include "engine/core/Assets.h"
#include "engine/core/Events.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

Ref<Label> Label::create(std::string_view text, const TextStyle& style) {
    auto label = std::make_shared<Label>();
    const Font& font = assets().font(style.font);
    label->rules_ = {&font, style.size, style.lineHeight > 0 ? style.lineHeight : font.lineHeight(style.size),
                     style.align};
    label->setColor(style.color);
    label->setAnchor(style.anchor);
    // The rules must be set by now, since setText() asks their font about the letters.
    label->setText(text);
    return label;
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    letters_ = decodeUtf8(text);
    letterOpacities_.clear();
    forgetLayout();
    // A font without even a space is taken for one that was not found, and its letters are not
    // reported one by one.
    const bool fontWasFound = rules_.font->has(' ');
    for (const char32_t letter : letters_)
        if (fontWasFound && letter != '\n' && !rules_.font->has(letter))
            report(EventKind::Missing, fmt::format("U+{:04X}", static_cast<std::uint32_t>(letter)));
}

void Label::setDimensions(Size dimensions) {
    rules_.dimensions = dimensions;
    forgetLayout();
}

void Label::wrapAt(float width) {
    // At a width of 100.5, a text 120 wide wraps at 100, and one 90 wide keeps the dimensions it
    // had.
    if (layout().size.width >= width)
        setDimensions({std::floor(width), 0});
}

Size Label::size() const {
    const Size natural = layout().size;
    return {std::min(natural.width, widest_.value_or(natural.width)), natural.height};
}

std::vector<std::string> Label::lines() const {
    std::vector<std::string> texts;
    for (const auto [begin, end] : layout().lines)
        texts.push_back(encodeUtf8(std::u32string_view(letters_).substr(begin, end - begin)));
    return texts;
}

void Label::setLetterOpacity(std::size_t letter, int opacity) {
    // Letters without an entry of their own follow the label's opacity; an index past the text
    // makes at() throw.
    letterOpacities_.resize(letters_.size());
    letterOpacities_.at(letter) = opacity;
}

const TextLayout& Label::layout() const {
    return layout_ ? *layout_ : layout_.emplace(letters_, rules_);
}

void Label::forgetLayout() {
    layout_.reset();
    placed_.clear();
}

void Label::draw(Painter& painter, const Transform& toScreen) {
    const Size box = size();
    // A label with opacity 0 may still have letters that override it, so it is skipped only when
    // there are no overrides.
    if ((opacity() == 0 && letterOpacities_.empty()) || !painter.isInView(toScreen.bounds(Rect::of(box))))
        return;
    // A text 200 wide that must keep within 150 is scaled sideways by 0.75, with its line breaks
    // unchanged.
    const Transform squeezed = toScreen * Transform{{box.width / layout().size.width, 0}};
    const Placing placing{squeezed, painter.pixelsPerPoint(), painter.textures().glyphGeneration()};
    // forgetLayout() empties the placements, so the counts differ even when a new text has as many
    // letters as the old one.
    if (placed_.size() != letters_.size() || placing != placing_) {
        placed_.assign(letters_.size(), std::nullopt);
        placing_ = placing;
    }
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const int shown = letterOpacities_.empty() ? opacity() : letterOpacities_[i].value_or(opacity());
        if (shown > 0 && hasGlyph(i))
            drawLetter(painter, i, squeezed, {color(), shown});
    }
}

void Label::drawLetter(Painter& painter, std::size_t letter, const Transform& toScreen, const Paint& paint) {
    const Vec2 pen = layout().pens[letter];
    std::optional<PlacedGlyph>& placed = placed_[letter];
    // A font that places nothing is asked again at each drawing, and then draws the letter itself.
    if (!placed)
        placed = rules_.font->place(painter, letters_[letter], rules_.fontSize, pen, toScreen);
    if (placed)
        painter.glyph(placed->glyph, placed->toScreen, paint);
    else
        rules_.font->draw(painter, letters_[letter], rules_.fontSize, pen, toScreen, paint);
}

} // namespace engine
