#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace art {

/// The CSS custom properties in force on an element.
class Variables {
public:
    /// Takes the `--name: value` declarations out of a style attribute and returns the rest of it.
    std::string declare(std::string_view style);
    /// Takes only those declarations whose names have no value yet.
    void declareDefaults(std::string_view style);
    /// Replaces each `var(--name)` and `var(--name, fallback)`. Every colour also has the tones
    /// `--name-light`, `--name-shade` and `--name-deep`.
    std::string substitute(std::string text) const;

private:
    std::string valueOf(const std::string& reference) const;

    std::map<std::string, std::string> values_;
};

/// The number behind "#rgb" or "#rrggbb".
std::uint32_t parseColour(std::string colour);

} // namespace art
