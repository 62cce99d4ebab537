#pragma once

#include <string>

namespace vortanel::desktop {

/// Writes the sentence to standard error and, where there is a display, shows it in a window until the
/// player closes it: a game started from a menu has no terminal to be read.
void alert(const std::string& sentence);

} // namespace vortanel::desktop
