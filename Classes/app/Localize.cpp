/*
 * Picks one of three texts by the device's language, which it asks for anew at each call.
 */
#include "Classes/app/Localize.h"

#include "engine/core/Runtime.h"

namespace vortanel {

std::string Localize::localize(std::string_view zh, std::string_view en, std::string_view ja) {
    const engine::Language language = engine::language();
    // The choice is between views; the copy lets the result outlive the arguments.
    return std::string(language == engine::Language::Chinese    ? zh
                       : language == engine::Language::Japanese ? ja
                                                                : en);
}

} // namespace vortanel
