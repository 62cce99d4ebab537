#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

/// The name of a saved value, with its hash worked out at compile time.
struct KeyName : std::string_view {
    constexpr KeyName() = default;
    constexpr KeyName(const char* text) : KeyName(std::string_view(text)) {}
    constexpr KeyName(std::string_view text) : std::string_view(text) {
        for (const char letter : text)
            hash = hash * 131 + static_cast<unsigned char>(letter);
    }

    std::size_t hash = 0;
};

/// A saved number (int, 64-bit int, float or double): what it reads as when absent, and its sane range.
template <class T>
struct Key {
    KeyName name;
    T fallback{};
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();
};

/// A saved text.
template <>
struct Key<std::string> {
    KeyName name;
    std::string_view fallback;
};

} // namespace engine
