/*
 * Builds the window shared by the settings and their side panels. Its button merely runs `close`,
 * which has to remove the window or slide it away.
 */
#include "Classes/game/screens/SheetWindow.h"

#include "Classes/app/Fonts.h"
#include "Classes/common/Layout.h"

namespace vortanel {

Ref<ModalWindow> openSheetWindow(Node& scene, std::string_view picture, int z, std::string_view title,
                                 std::function<void()> close) {
    auto window = ModalWindow::open(scene, {.picture = picture, .z = z, .popSeconds = 0});
    // These windows slide past each other, so each dims no more than its own screenful.
    window->setDimSize(director().winSize());
    Sprite& frame = window->frame();
    // Shrinks but never enlarges: a frame 1000 high gets 0.8 on a screen 800 high, and 1 on a
    // screen 1200 high.
    frame.setScale(std::min(director().winSize().height / frame.height(), 1.f));
    const auto heading = Label::create(
        title, {.font = fonts::path(), .size = 1.7f * u, .color = colors::lilac, .lineHeight = 3.2f * u});
    frame.add(heading, window->centered(frame.height() - heading->height() / 2 - 1.5f * u));
    const auto button = Menu::create("setting_closeBtn.png", std::move(close));
    frame.add(button, window->centered(button->height() / 2 + u));
    return window;
}

} // namespace vortanel
