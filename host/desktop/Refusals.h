#pragma once

#include "Classes/app/Localize.h"
#include "engine/core/Refusal.h"

#include <string>
#include <string_view>

namespace vortanel::desktop {

/// What the player is told of a refusal of this kind, with its parts as "{0}", "{1}" and so on. A line feed
/// stands on each side of a part as long as a folder, so that in the box it has a line of its own, where its
/// length moves none of the other lines' breaks.
LocalizedText wordsFor(engine::RefusalKind kind);

/// The refusal in the language of the running runtime, with its parts whole, and the line feeds of its words.
std::string inPlayersLanguage(const engine::Refusal& refusal);

/// The sentence on one line, for the log: a line feed becomes a blank, or nothing beside a wide comma or
/// bracket, which has room of its own.
std::string onOneLine(std::string_view sentence);

} // namespace vortanel::desktop
