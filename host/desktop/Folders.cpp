/*
 * Works out where the assets, the save and the user's pictures live. What the environment or the
 * desktop's settings name comes first, then fixed places under the home folder, which is itself
 * looked up in the user database when HOME is no help. Only keepPicture() changes anything on
 * disk.
 */
#include "host/desktop/Folders.h"

#include "engine/core/Refusal.h"

#include <fmt/chrono.h>

#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <vector>

namespace vortanel::desktop {

namespace fs = std::filesystem;

namespace {

/// The folder that an environment variable names, if it is an absolute path.
fs::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

fs::path homeFolder() {
    if (fs::path home = folderFromEnvironment("HOME"); !home.empty())
        return home;
    passwd entry{};
    passwd* user = nullptr;
    // The strings of `entry` lie in this buffer, so pw_dir must be copied into a path before
    // returning. A result of 0 with a null `user` means that there is no such user.
    std::vector<char> strings(16384);
    if (::getpwuid_r(::getuid(), &entry, strings.data(), strings.size(), &user) == 0 && user)
        return user->pw_dir;
    throw engine::Refusal(engine::RefusalKind::NoHome, {}, "there is no home folder: set HOME");
}

fs::path baseFolder(const char* variable, const char* underHome) {
    const fs::path folder = folderFromEnvironment(variable);
    // The home folder is looked up only when the variable is no use, so a missing home does no
    // harm while the variable is set.
    return folder.empty() ? homeFolder() / underHome : folder;
}

} // namespace

fs::path findAssetFolder(const fs::path& programFile) {
    // For /opt/game/bin/vortanel these are /opt/game/bin/assets and
    // /opt/game/share/vortanel/assets, tried in that order.
    const fs::path beside = programFile.parent_path() / "assets";
    const fs::path installed = programFile.parent_path().parent_path() / "share/vortanel/assets";
    for (const fs::path& folder : {beside, installed})
        if (fs::is_directory(folder / "images") && !fs::is_empty(folder / "images"))
            return folder;
    throw engine::Refusal(engine::RefusalKind::NoAssets, {beside.string(), installed.string()},
                          fmt::format("no assets in {} or {}", beside.string(), installed.string()));
}

fs::path defaultDataFolder() {
    return baseFolder("XDG_DATA_HOME", ".local/share") / "vortanel";
}

fs::path picturesFolder() {
    constexpr std::string_view setting = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view home = "$HOME/";
    std::ifstream settings(baseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(setting))
            continue;
        // In XDG_PICTURES_DIR="$HOME/Art" the value starts at 18 and the closing quote is at 27,
        // which leaves the nine letters $HOME/Art.
        const std::string value = line.substr(setting.size(), line.rfind('"') - setting.size());
        if (value.starts_with(home))
            return homeFolder() / value.substr(home.size());
        if (value.starts_with('/'))
            return value;
    }
    // Reached too when the settings file is absent, as the loop then reads no line.
    return homeFolder() / "Pictures";
}

fs::path keepPicture(const fs::path& picture, const fs::path& folder) {
    const std::string stem = fmt::format("vortanel-{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    fs::path copy = folder / (stem + ".png");
    // A second picture within the same second gets `-2` after its stem, the next `-3`.
    for (int number = 2; fs::exists(copy); ++number)
        copy = folder / fmt::format("{}-{}.png", stem, number);
    fs::create_directories(folder);
    fs::copy_file(picture, copy);
    return copy;
}

} // namespace vortanel::desktop
