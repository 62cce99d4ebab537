#pragma once

#include "Classes/common/Engine.h"
#include "Classes/common/Layers.h"

namespace vortanel {

/// The clear sheet, the size of a full screen, that every shield and tap field is made of.
inline constexpr std::string_view tapSheet = "cm_tapShield.png";

/// A clear sheet the size of the screen that swallows every touch.
Ref<Menu> createTapShield();
/// The same sheet, answering every tap on it with `onTap`.
Ref<Menu> createTapField(std::function<void()> onTap);

struct ButtonLook {
    std::string_view normal, pressed = {};
};

namespace buttons {
inline constexpr ButtonLook ok{"cm_alertBtn_ok.png", "cm_alertBtn_okOn.png"};
inline constexpr ButtonLook yes{"cm_alertBtn_yes.png", "cm_alertBtn_yesOn.png"};
inline constexpr ButtonLook no{"cm_alertBtn_no.png", "cm_alertBtn_noOn.png"};
} // namespace buttons

namespace sounds {
inline constexpr std::string_view confirm = "se_kettei.mp3", cancel = "se_cansel.mp3";
} // namespace sounds

/// A picture in the middle of a dimmed screen that takes no other touches. The layer's origin is the centre
/// of the screen. It keeps real time, so it opens and closes even while the game is stopped.
class ModalWindow : public Layer {
public:
    struct Look {
        std::string_view picture;
        int z = layer::window;
        int dimOpacity = 200;
        /// How long the picture takes to grow to its size; with 0 it is there at once.
        float popSeconds = 0.2f;
    };

    static Ref<ModalWindow> open(Node& scene, const Look& look);
    /// The small window with a message above its row of buttons.
    static Ref<ModalWindow> openMessage(Node& scene, std::string_view text);

    /// The picture, which is the parent of all texts and buttons.
    Sprite& frame() const { return *frame_; }
    /// A point of the picture, `offset` to the right of its middle and `y` above its foot.
    Vec2 centered(float y, float offset = 0) const { return {frame_->width() / 2 + offset, y}; }
    /// Where a message window's buttons stand.
    Vec2 buttonRow(float offset = 0) const { return centered(frame_->height() / 2 - 84, offset); }

    /// A text that wraps when it comes near the picture's edges.
    Ref<Label> addMessage(std::string_view text, float y);
    /// A button that plays its sound, if it has one, closes this window and then acts.
    Ref<Button> addButton(ButtonLook look, Vec2 position, std::string_view sound,
                          std::function<void()> action = {});
    /// The dimming is twice the screen's size unless told otherwise.
    void setDimSize(Size dimmed);
    /// Runs when the window goes, by whatever means.
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

protected:
    void onRemoved() override;

private:
    Ref<Node> dim_;
    Ref<Sprite> frame_;
    std::function<void()> closeHandler_;
};

} // namespace vortanel
