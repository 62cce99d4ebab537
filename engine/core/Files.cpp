/*
 * Resolves asset names against an ordered list of folders, remembering hits and misses alike.
 */
#include "engine/core/Files.h"

#include "engine/core/Events.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

Files::Files(fs::path root) : root_(std::move(root)), folders_{root_} {}

void Files::addSearchPath(std::string_view folder) {
    const fs::path path = root_ / folder;
    if (std::ranges::find(folders_, path) != folders_.end())
        return;
    // The root stays last: adding A and then B gives A, B, root.
    folders_.insert(folders_.end() - 1, path);
    // The new folder may change any earlier answer, even a miss.
    answers_.clear();
}

std::optional<fs::path> Files::find(std::string_view name) {
    if (const auto known = answers_.find(name); known != answers_.end())
        return known->second;

    // Stored empty before the search, so a miss is already remembered when it is reported.
    auto& answer = answers_[std::string(name)];
    for (const fs::path& folder : folders_) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / name, ignored))
            return answer = folder / name;
    }
    report(EventKind::Missing, name);
    return std::nullopt;
}

} // namespace engine
