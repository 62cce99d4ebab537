#pragma once

#include <string>
#include <string_view>

namespace vortanel {

/// One text in each language.
struct LocalizedText {
    const char* zh;
    const char* en;
    const char* ja;
};

class Localize {
public:
    /// The text for the device's language; English for every language but Chinese and Japanese.
    static std::string localize(std::string_view zh, std::string_view en, std::string_view ja);
    static std::string localize(const LocalizedText& text) { return localize(text.zh, text.en, text.ja); }
};

} // namespace vortanel
