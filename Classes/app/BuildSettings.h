#pragma once

#include <array>
#include <string>

namespace vortanel {

/// An app shown in the settings window: its name in each language, and its page.
struct RecommendedApp {
    std::string zh, en, ja;
    std::string link;
};

/// What a publisher chooses through CMake's cache. An empty address means no request and no link.
struct BuildSettings {
    std::string version;
    /// Scheme and host of the server that holds the review switch.
    std::string reviewServer;
    std::string shareLink;
    std::string storeLink;
    std::array<std::string, 2> accountLinks;
    /// The fourth has no link.
    std::array<RecommendedApp, 4> recommendedApps;
    /// The Java host's class, with slashes.
    std::string hostClassPath;

    /// The address of the review switch; empty without a server.
    std::string reviewSwitchUrl() const;
};

/// The settings of this build. Only the driver and tests change them.
BuildSettings& buildSettings();

} // namespace vortanel
