#pragma once

#include "Classes/game/GameProperties.h"
#include "tools/driver/Runner.h"

namespace vortanel {

/// A runner that is played as a person would play it: it presses only what a finger can reach.
class Player : public Runner {
public:
    using Runner::Runner;
    using Tab = GameProperties::SceneState;

    static engine::Vec2 centerOf(const engine::Node& node) { return node.toScreen()(node.size().center()); }
    /// Whether the control's centre is on the screen with no other control over it.
    static bool reaches(const engine::Node& control);

    /// False, and no touch, when it is out of reach.
    bool press(const engine::Node& control);
    /// Presses the front-most button within reach that has the first of these pictures to have one.
    bool pressAny(std::initializer_list<std::string_view> pictures);
    /// A tap on the battlefield, clear of every button and of the open menu.
    void strike();

    /// True if the menu shows this tab; otherwise it makes the next touch towards that.
    bool openTab(Tab tab);
    /// Presses a button of the open panel, or else drags the panel towards it.
    void pressInPanel(const engine::Node& button);

    bool hasWindow() const;
    /// Closes the front window, declining whatever it offers. False while its buttons are out of reach.
    bool declineWindow();
    /// Presses whatever the story is waiting for, if anything.
    void readOn();
};

} // namespace vortanel
