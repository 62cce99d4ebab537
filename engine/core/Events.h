#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class EventKind { Sound, Music, Host, Link, Missing };

using EventArg = std::variant<int, std::string>;

/// Something the game did that cannot be seen on the screen, or an asset that it did not find.
struct Event {
    EventKind kind;
    std::string name;
    std::vector<EventArg> args;
};

using EventListener = std::function<void(const Event&)>;

/// Replaces the one listener (null for none) and returns the previous one. Main thread only.
EventListener setEventListener(EventListener listener);

/// Tells the listener, if there is one. Without one, whatever is missing becomes a warning.
void report(EventKind kind, std::string_view name, std::vector<EventArg> args = {});

} // namespace engine
