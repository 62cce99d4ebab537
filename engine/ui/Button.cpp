/*
 * Draws a sprite that swaps or darkens its picture while it is held, and passes touches on to one
 * handler. setTapHandler wraps its argument into the same handler_ that setTouchHandler fills, so
 * the later call replaces the earlier.
 */
#include "engine/ui/Button.h"

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"

namespace engine {

Ref<Button> Button::create(std::string_view normal, std::string_view pressed) {
    auto button = std::make_shared<Button>();
    button->setPictures(normal, pressed);
    return button;
}

void Button::setPictures(std::string_view normal, std::string_view pressed) {
    // Set first, since picture() is read below. Pointing pressedPicture_ at the normal picture
    // marks a button without a pressed one, and draw tests for this to darken it.
    setPicture(normal);
    if (pressed.empty())
        pressedPicture_ = &picture();
    else if (!pressedPicture_ || pressedPicture_->name() != pressed)
        pressedPicture_ = &assets().picture(pressed);
}

void Button::setTapHandler(std::function<void()> handler) {
    handler_ = [handler = std::move(handler)](TouchPhase phase) {
        if (phase == TouchPhase::Ended && handler)
            handler();
    };
}

void Button::onTouch(TouchPhase phase, bool inside) {
    pressed_ = inside && phase != TouchPhase::Ended;
    if (const auto handler = handler_) // A copy, since the handler may replace or drop itself.
        handler(phase);
}

void Button::draw(Painter& painter, const Transform& toScreen) {
    if (!pressed_)
        return Sprite::draw(painter, toScreen);
    const Size box = pressedPicture_->size();
    // Centres the pressed picture on the button, starting from the top-left corner with y running
    // down: an 80 by 30 picture on a 100 by 40 button starts at (10, 35).
    const Transform centred{{1, 0}, {0, -1}, size().center() + Vec2{-box.width / 2, box.height / 2}};
    const Color tint = pressedPicture_ == &picture() ? Color{205, 205, 215} : color();
    painter.picture(*pressedPicture_, Rect::of(box), toScreen * centred, {tint, opacity()});
}

Ref<Menu> Menu::create(std::string_view normal, std::string_view selected, std::function<void()> action) {
    auto menu = std::make_shared<Menu>();
    menu->setPictures(normal, selected);
    menu->setTapHandler(std::move(action));
    return menu;
}

Ref<Menu> Menu::create(std::string_view picture, std::function<void()> action) {
    return create(picture, {}, std::move(action));
}

} // namespace engine
