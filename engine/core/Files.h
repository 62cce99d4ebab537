#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds assets by name: in each search path in the order added, then in the root.
class Files {
public:
    explicit Files(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    /// Adds a folder, given relative to the root. Adding one twice changes nothing.
    void addSearchPath(std::string_view folder);

    /// The file of that name. Answers are remembered, so a missing file is reported once.
    std::optional<std::filesystem::path> find(std::string_view name);

private:
    std::filesystem::path root_;
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::optional<std::filesystem::path>, std::less<>> answers_;
};

} // namespace engine
