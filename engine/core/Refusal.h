#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Why the game will not start, or could not end well. The host words each kind for the player, in their
/// language; a kind that has no words is a compile error there.
enum class RefusalKind {
    AlreadyRunning,       ///< parts: the save folder
    SaveFolderUnopenable, ///< parts: the folder (as given when it cannot be named), the system's reason
    SaveInUse,            ///< parts: the save; another program holds it and did not let go in time
    SaveStuck,            ///< parts: the file, why it cannot be opened, why it cannot be set aside
    PlayNotKept,          ///< parts: the save folder; the disk refused the last write
    PlayNotKeptInUse,     ///< parts: the save folder; another program held the save at quitting
    NoHome,               ///< no parts
    NoAssets,             ///< parts: the two folders looked in
    NoDisplay,            ///< parts: the system's reason
    NoWindow,             ///< parts: the system's reason
    NoShaders,            ///< no parts
    Unexpected,           ///< parts: what was thrown; nothing above, and still no reason to keep quiet
};

/// A refusal as it is thrown: its kind and the parts that the words name, each kept whole. `what()` is an
/// English sentence for the log.
class Refusal : public std::runtime_error {
public:
    Refusal(RefusalKind kind, std::vector<std::string> parts, const std::string& logged)
        : std::runtime_error(logged), kind_(kind), parts_(std::move(parts)) {}

    RefusalKind kind() const { return kind_; }
    const std::vector<std::string>& parts() const { return parts_; }

private:
    RefusalKind kind_;
    std::vector<std::string> parts_;
};

} // namespace engine
