/*
 * Holds the one listener and passes it each reported event; without a listener, a missing asset is
 * logged and other kinds of event are dropped.
 */
#include "engine/core/Events.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
EventListener currentListener;
}

EventListener setEventListener(EventListener listener) {
    return std::exchange(currentListener, std::move(listener));
}

void report(EventKind kind, std::string_view name, std::vector<EventArg> args) {
    if (currentListener)
        currentListener({kind, std::string(name), std::move(args)});
    else if (kind == EventKind::Missing)
        warn("missing or damaged asset: {}", name);
}

} // namespace engine
