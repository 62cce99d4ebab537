#pragma once

namespace vortanel {

/// The y of the menu's back, `backHeight` high, when a tab raises it by `rise` of its height on a screen
/// `screenHeight` high: as asked, except that a lower screen lowers the boost tab's lift.
float menuBackY(float rise, float backHeight, float screenHeight);

} // namespace vortanel
