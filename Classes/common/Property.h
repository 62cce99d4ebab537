#pragma once

#include <type_traits>
#include <utility>

/// Declares a member together with a getter and a setter named after it. A `Ref` member keeps its node alive.
#define VORTANEL_PROPERTY(Type, Name, ...)                                                                   \
    Type Name{__VA_ARGS__};                                                                                  \
    VORTANEL_ACCESSORS(Name)

/// The same for a value that lives in a table, of which `Name` is another name.
/// `Name` is declared, so it cannot stand in parentheses.
#define VORTANEL_TABLE_PROPERTY(Name, entry)                                                                 \
    std::remove_reference_t<decltype(entry)>& Name = entry; /* NOLINT(bugprone-macro-parentheses) */         \
    VORTANEL_ACCESSORS(Name)

#define VORTANEL_ACCESSORS(Name)                                                                             \
    const auto& get##Name() const {                                                                          \
        return Name;                                                                                         \
    }                                                                                                        \
    void set##Name(std::remove_reference_t<decltype(Name)> value) {                                          \
        (Name) = std::move(value);                                                                           \
    }                                                                                                        \
    static_assert(true)
