#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

namespace engine {

/// A picture that takes touches, even at opacity 0. A handler may remove the button, or anything around it.
class Button : public Sprite, public Control {
public:
    /// Without a pressed picture of its own, the button darkens while it is held.
    static Ref<Button> create(std::string_view normal, std::string_view pressed = {});

    void setPictures(std::string_view normal, std::string_view pressed = {});
    /// Hears every phase of a touch.
    void setTouchHandler(std::function<void(TouchPhase)> handler) { handler_ = std::move(handler); }
    /// Hears only a touch that ends on the button.
    void setTapHandler(std::function<void()> handler);

    Node& node() override { return *this; }
    void onTouch(TouchPhase phase, bool inside) override;

protected:
    void draw(Painter& painter, const Transform& toScreen) override;
    Control* ownControlAt(Vec2 point) override { return Rect::of(size()).contains(point) ? this : nullptr; }
    void onRemoved() override { handler_ = nullptr; }

private:
    const Picture* pressedPicture_ = nullptr;
    std::function<void(TouchPhase)> handler_;
    bool pressed_ = false;
};

/// A menu of one picture item, which sits on the menu's position and acts when it is tapped.
class Menu : public Button {
public:
    static Ref<Menu> create(std::string_view normal, std::string_view selected, std::function<void()> action);
    static Ref<Menu> create(std::string_view picture, std::function<void()> action = {});
};

} // namespace engine
