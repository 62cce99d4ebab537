#pragma once

#include <filesystem>

namespace vortanel::desktop {

/// The assets beside `programFile` (a build) or under its prefix (an installation). Throws engine::Refusal
/// when there are none.
std::filesystem::path findAssetFolder(const std::filesystem::path& programFile);

/// Where the save lives unless an option says otherwise.
std::filesystem::path defaultDataFolder();

/// The user's folder for pictures, which need not exist yet.
std::filesystem::path picturesFolder();

/// Copies a picture into `folder` under a new, dated name and returns that. Throws std::runtime_error.
std::filesystem::path keepPicture(const std::filesystem::path& picture, const std::filesystem::path& folder);

} // namespace vortanel::desktop
