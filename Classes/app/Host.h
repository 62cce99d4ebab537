#pragma once

#include <string>

namespace engine {
class Store;
}

namespace vortanel {

/// What the game asks of the program it runs inside. Called on the main thread; this base does nothing.
class Host {
public:
    virtual ~Host() = default;

    virtual void openTweetDialog(const std::string& /*text*/, const std::string& /*imagePath*/) {}
    virtual void openLineDialog(const std::string& /*text*/, const std::string& /*imagePath*/) {}
    virtual void showNotification(const std::string& /*message*/, int /*delaySeconds*/, int /*id*/) {}
    virtual void cancelNotification(int /*id*/) {}
    virtual bool canShowVideo() { return false; }
    /// The outcome is reported through `nativeMioCallbackComplete`.
    virtual void showVideo() {}
};

/// The host that calls go to.
Host& host();

/// Replaces the host (null for one that does nothing) and returns the previous one.
Host* setHost(Host* replacement);

/// The host reports whether a rewarded video can be shown (1) or not. Safe from any thread.
void nativeMioCallbackCanShow(int available);

/// The host reports how a video ended: 1 watched, 2 failed. Safe from any thread.
void nativeMioCallbackComplete(int result);

/// While it lives, the host's reports go into `store`. The latest of those made earlier arrive at once.
class HostReportRoute {
public:
    explicit HostReportRoute(engine::Store& store);
    HostReportRoute(const HostReportRoute&) = delete;
    HostReportRoute& operator=(const HostReportRoute&) = delete;
    ~HostReportRoute();
};

} // namespace vortanel
