#include "Classes/app/BuildSettings.h"

#include "BuildConfig.h"

#include <string_view>

namespace vortanel {

std::string BuildSettings::reviewSwitchUrl() const {
    constexpr std::string_view path = "/ad/kelm_review.txt";
    if (reviewServer.empty() || reviewServer.ends_with(path))
        return reviewServer;
    return reviewServer.substr(0, reviewServer.find_last_not_of('/') + 1).append(path);
}

BuildSettings& buildSettings() {
    static BuildSettings settings{
        .version = VORTANEL_VERSION,
        .reviewServer = VORTANEL_REVIEW_SERVER,
        .shareLink = VORTANEL_SHARE_LINK,
        .storeLink = VORTANEL_STORE_LINK,
        .accountLinks = {VORTANEL_ACCOUNT_LINK_1, VORTANEL_ACCOUNT_LINK_2},
        .recommendedApps = {{
            {"韦诺之战", "Wesnoth", "ウェスノス", VORTANEL_APP_LINK_1},
            {"企鹅卡丁车", "SuperTuxKart", "タックスカート", VORTANEL_APP_LINK_2},
            {"无尽天空", "Endless Sky", "Endless Sky", VORTANEL_APP_LINK_3},
            {"刺猬大作战", "Hedgewars", "ヘッジウォーズ", ""},
        }},
        .hostClassPath = VORTANEL_HOST_CLASS,
    };
    return settings;
}

} // namespace vortanel
