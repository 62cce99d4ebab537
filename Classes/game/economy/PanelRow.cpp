/*
 * Builds the scrolling panels of the menu and the rows in them. Panel::create returns the outer
 * layer and the scrolled content, addBand places an empty row in that content, and
 * PanelRow::create fills it with icon, texts and buttons. The row keeps references to these nodes,
 * so later reloads change texts and pictures in place instead of building the row again.
 */
#include "Classes/game/economy/PanelRow.h"

#include "Classes/app/Fonts.h"
#include "engine/scene/ClippingNode.h"
#include "engine/ui/ScrollView.h"

namespace vortanel {

void addLine(Node& parent, Vec2 from, Vec2 to) {
    parent.add(DrawNode::create())->drawSegment(from, to, 1, {153, 153, 153}, 153);
}

Ref<Sprite> addRowIcon(Node& row, std::string_view picture, float scale) {
    auto icon = Sprite::create(picture);
    icon->setScale(scale);
    // Half the scaled width plus one unit puts the icon's left edge one unit in, whatever the
    // scale.
    return row.add(icon, {icon->width() * scale / 2 + u, 0});
}

void placeRow(Node& row, float y, bool shown) {
    // The caller has to remember y, because a row moved away no longer holds its place in its own
    // position.
    row.setPosition({0, shown ? y : y - 10 * director().winSize().height});
}

Panel Panel::create(Node& menuBack, Vec2 position, float height, float contentHeight) {
    const Size size{designSize.width, height};
    const auto layer = menuBack.add(Layer::create(size), position);
    // Rows go into the scroll view's container, not into the layer, or they would not scroll.
    return {layer, layer->add(engine::ScrollView::create(size, contentHeight))->container()};
}

Ref<Layer> Panel::addBand(int index, float belowTop) const {
    // Counted down from the content's top to the row's middle: with a content height of 790.4, row
    // 0 stands at 729.6 and row 1 at 608.
    const float y = content->height() - belowTop - rowHeight * (static_cast<float>(index) + 0.5f);
    auto band = content->add(Layer::create({designSize.width, rowHeight}), {0, y});
    addLine(*band, {u, -rowHeight / 2}, {designSize.width, -rowHeight / 2});
    return band;
}

Ref<Layer> Panel::addCover(int index, float belowTop) const {
    // With the same index and belowTop as a row, the cover lands exactly on it, so one of the two
    // has to be moved away with placeRow.
    auto cover = addBand(index, belowTop);
    addRowIcon(*cover, "icon_unknown.png");
    return cover;
}

PanelRow PanelRow::create(Node& band, const Look& look) {
    PanelRow row;
    row.icon = addRowIcon(band, look.icon, look.iconScale);
    // Text positions are measured from the icon's centre, so the icon must already be placed.
    const auto addText = [&](std::string_view text, float size, Color color, float rise) {
        return band.add(Label::create(text, {fonts::regular, size, color, anchor::left}),
                        row.icon->position() + units(3, rise));
    };
    row.level = addText(look.level, 15, colors::plum, look.levelRise);
    row.title = addText(look.title, 19, engine::black, 0);
    row.effect = addText(look.effect, look.effectSize, colors::plum, -1.5f);

    row.button = band.add(Button::create("cm_btn_coin.png", "cm_btn_coinOn.png"), rowButtonPosition);
    if (look.hasTenButton)
        row.tenButton =
            band.add(Button::create("10upBtn.png", "10upBtnOn.png"), rowButtonPosition - units(6.6f, 0));
    const Vec2 pricePosition = rowButtonPosition + look.priceOffset * u;
    row.price =
        band.add(Label::create(look.price, {fonts::bold, 16, engine::white, anchor::left}), pricePosition);
    row.gain = band.add(Label::create(look.gain, {fonts::bold, 18, colors::lemon}),
                        rowButtonPosition - Vec2{0, u / 1.5f});

    // The ten-levels button stands further left, so where there is one, it is what title and
    // effect must stop short of, by 4 points.
    const Button& nearest = row.tenButton ? *row.tenButton : *row.button;
    for (const auto& text : {row.title, row.effect})
        text->fitWithin(nearest.position().x - nearest.width() / 2 - text->position().x - 4);
    // The price starts at its own offset and may run to 12 points before the button's right edge.
    row.price->fitWithin(rowButtonPosition.x + row.button->width() / 2 - pricePosition.x - 12);
    row.gain->fitWithin(row.button->width() - 16);
    return row;
}

void PanelRow::showAffordable(bool affordable, bool offersTen) const {
    // Only the looks change here. Whether a level can be paid for is decided again when it is
    // bought.
    if (affordable)
        button->setPictures("cm_btn_coin.png", "cm_btn_coinOn.png");
    else
        button->setPictures("cm_btn_coin_no.png");
    // Rows created without a ten-levels button hold a null reference here.
    if (tenButton)
        tenButton->setOpacity(affordable && offersTen ? 255 : 0);
}

void PanelRow::sparkle(float scale) const {
    // The mask cuts the particles to the icon's shape. They are children of the clip, so removing
    // it after their lifetime clears both.
    const auto clip =
        icon->add(engine::ClippingNode::create(Sprite::create("icon_mask.png")), icon->size().center());
    clip->setScale(scale);
    const auto particles = clip->add(ParticleSystem::create("pa_lvUp.plist"), units(0, -2.2f));
    clip->run({act::wait(particles->lifetime()), act::removeSelf()});
}

} // namespace vortanel
