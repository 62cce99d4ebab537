#pragma once

#include "Classes/app/Localize.h"

#include <span>
#include <string>
#include <string_view>

namespace vortanel::desktop {

/// A reason not to start, or not to end well, as the engine or the host throws it in English, with each
/// part that changes (a folder, a system's own message) written "{}"; and what the player is told instead.
/// The words may take those parts in another order, as "{1}" and "{0}".
struct Refusal {
    std::string_view thrown;
    LocalizedText words;
};

/// Every refusal that the player may meet.
std::span<const Refusal> refusals();

/// The refusal in the language of the running runtime, with the parts that it was thrown with. A sentence
/// that is no known refusal is left as it is.
std::string inPlayersLanguage(std::string_view sentence);

} // namespace vortanel::desktop
