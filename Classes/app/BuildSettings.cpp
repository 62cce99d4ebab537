/*
 * Gathers the macros of BuildConfig.h into one settings object, splitting the apps' names by
 * language, and derives the review switch's address from the server.
 */
#include "Classes/app/BuildSettings.h"

#include "BuildConfig.h"

#include <string_view>
#include <utility>

namespace vortanel {
namespace {

/// "zh|en|ja"; a name without a "|" serves every language.
RecommendedApp recommendedApp(std::string_view names, std::string link) {
    std::array<std::string, 3> name;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Without a bar, substr takes all that is left and names stays as it is, so the remaining
        // rounds repeat the last part: "a|b" gives a, b, b.
        const auto bar = names.find('|');
        name[i] = names.substr(0, bar);
        if (bar != std::string_view::npos)
            names.remove_prefix(bar + 1);
    }
    return {name[0], name[1], name[2], std::move(link)};
}

} // namespace

std::string BuildSettings::reviewSwitchUrl() const {
    constexpr std::string_view path = "/ad/kelm_review.txt";
    // A server that already ends in the path is taken as the full address.
    if (reviewServer.empty() || reviewServer.ends_with(path))
        return reviewServer;
    // Trailing slashes go first, since the path brings its own: "h//" becomes "h" plus the path.
    // For slashes alone, npos + 1 wraps to 0 and just the path remains.
    return reviewServer.substr(0, reviewServer.find_last_not_of('/') + 1).append(path);
}

BuildSettings& buildSettings() {
    // Built at the first call and shared from then on, so a change made through the reference
    // reaches later callers.
    static BuildSettings settings{
        .version = VORTANEL_VERSION,
        .reviewServer = VORTANEL_REVIEW_SERVER,
        .shareLink = VORTANEL_SHARE_LINK,
        .storeLink = VORTANEL_STORE_LINK,
        .accountLinks = {VORTANEL_ACCOUNT_LINK_1, VORTANEL_ACCOUNT_LINK_2},
        .recommendedApps = {recommendedApp(VORTANEL_APP_NAME_1, VORTANEL_APP_LINK_1),
                            recommendedApp(VORTANEL_APP_NAME_2, VORTANEL_APP_LINK_2),
                            recommendedApp(VORTANEL_APP_NAME_3, VORTANEL_APP_LINK_3),
                            recommendedApp(VORTANEL_APP_NAME_4, "")},
        .hostClassPath = VORTANEL_HOST_CLASS,
    };
    return settings;
}

} // namespace vortanel
