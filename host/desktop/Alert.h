#pragma once

#include "engine/core/Refusal.h"
#include "engine/core/Runtime.h"

#include <string>
#include <string_view>

namespace vortanel::desktop {

/// Says the refusal in `language` on standard error and, where there is a display, in a box until the player
/// closes it: a game started from a menu has no terminal to be read. Needs no runtime, and makes its own.
void alert(const engine::Refusal& refusal, engine::Language language);

/// What the box shows of the refusal, in the language of the running runtime: its lines and its one button.
struct Box {
    std::string text;
    std::string button;
};
Box boxOf(const engine::Refusal& refusal);

/// The box makes a line of each line, however wide: this breaks the sentence into lines that fit a small
/// screen, by the rules and in the language of the running runtime, and gives it a capital. Its own line
/// feeds stay. Japanese breaks between phrases where a line has room. `width` counts the box's narrow
/// letters, of which a Chinese or Japanese letter takes two and a half.
std::string boxText(std::string_view sentence, float width = 60);

} // namespace vortanel::desktop
