/*
 * Builds a window as a layer in the middle of the screen, holding a touch shield, a dimming sheet
 * and a picture, added in that order. The caller fills the returned window with texts and buttons,
 * which become children of the picture. A tap on a button removes the window, and its removal runs
 * the close handler.
 */
#include "Classes/common/ModalWindow.h"

#include "Classes/app/Fonts.h"
#include "Classes/common/Layout.h"

#include <utility>

namespace vortanel {

Ref<Menu> createTapShield() {
    return Menu::create(tapSheet);
}

Ref<Menu> createTapField(std::function<void()> onTap) {
    return Menu::create(tapSheet, std::move(onTap));
}

Ref<ModalWindow> ModalWindow::open(Node& scene, const Look& look) {
    const Size screen = director().winSize();
    auto window = scene.add(std::make_shared<ModalWindow>(), screen.center(), look.z);
    window->ignoreTimeScale();
    window->add(createTapShield());
    window->dim_ = window->add(ColorLayer::create(engine::black, {}, look.dimOpacity));
    // The sheet was created without a size and gets it here, so dim_ has to be set first.
    window->setDimSize({2 * screen.width, 2 * screen.height});
    window->frame_ = window->add(Sprite::create(look.picture));
    // Set on the picture as well, because the pop action runs on it and not on the layer.
    window->frame_->ignoreTimeScale();
    if (look.popSeconds > 0) {
        window->frame_->setScale(0.1f);
        window->frame_->run({act::scaleTo(look.popSeconds, 1, ease::expoOut())});
    }
    return window;
}

Ref<ModalWindow> ModalWindow::openMessage(Node& scene, std::string_view text) {
    auto window = open(scene, {"cm_alertWindow_s.png"});
    window->addMessage(text, 8.75f * u);
    return window;
}

Ref<Label> ModalWindow::addMessage(std::string_view text, float y) {
    auto label =
        Label::create(text, {.font = fonts::path(), .size = 24, .color = colors::lilac, .lineHeight = 35});
    // A picture 600 wide wraps its text at 510.
    label->wrapAt(0.85f * frame_->width());
    return frame_->add(label, centered(y));
}

Ref<Button> ModalWindow::addButton(ButtonLook look, Vec2 position, std::string_view sound,
                                   std::function<void()> action) {
    auto button = frame_->add(Button::create(look.normal, look.pressed), position);
    // Only the view of the sound's name is kept, so the text behind it has to outlive the button.
    button->setTapHandler([this, sound, action = std::move(action)] {
        if (!sound.empty())
            playSound(sound);
        remove();
        if (action)
            action();
    });
    return button;
}

void ModalWindow::setDimSize(Size dimmed) {
    dim_->setSize(dimmed);
    // The layer's origin is the screen's centre, so the sheet is moved back by half its size: one
    // of 1280 by 2272 goes to -640, -1136.
    dim_->setPosition(dimmed.center() * -1);
}

void ModalWindow::onRemoved() {
    // The member is emptied before the call, so one handler runs at most once.
    if (const auto handler = std::exchange(closeHandler_, nullptr))
        handler();
}

} // namespace vortanel
