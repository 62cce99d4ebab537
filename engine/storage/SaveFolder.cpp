#include "engine/storage/SaveFolder.h"

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds backupInterval{30};

/// Renames a damaged file to the first free name of the form "save.db.damaged-1".
void setAside(const fs::path& file) {
    if (!fs::exists(file))
        return;
    fs::path target;
    for (int number = 1; target.empty() || fs::exists(target); ++number)
        target = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, target);
    warn("kept the damaged file as {}", target.string());
}

} // namespace

FolderLock::FolderLock(const fs::path& directory)
    : descriptor_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0)
        throw std::system_error(errno, std::generic_category(),
                                "cannot open the save folder " + directory.string());
    // Any other failure is a file system without locks, which is no reason not to play.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw std::runtime_error("the game is already running on the save in " + directory.string());
    }
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

SaveFolder::SaveFolder(const fs::path& directory)
    : directory_(fs::absolute(directory)), save_(directory_ / "save.db"), backup_(directory_ / "backup.db") {
    std::error_code failure;
    fs::create_directories(directory_, failure);
    if (failure && !fs::exists(directory_))
        return; // There is no save to lose; the first write reports the trouble.
    lock_.emplace(directory_);
    load();
}

SaveFolder::~SaveFolder() {
    if (backupStale_ && unwritten_.empty())
        backUp();
}

void SaveFolder::load() {
    if (!fs::exists(save_))
        return restoreBackup(false);
    try {
        values_ = readDatabase(save_);
    } catch (const DamagedDatabase& error) {
        warn("the save is damaged: {}", error.what());
        damaged_ = true;
        restoreBackup(true);
    } catch (const UnreadableDatabase& error) {
        setAsideUnreadable(error.what());
        restoreBackup(true);
    }
}

void SaveFolder::setAsideUnreadable(const std::string& reason) {
    // Moved out of the way at once: a save that could be neither read nor replaced would lose the play.
    try {
        setAside(save_);
    } catch (const fs::filesystem_error& failure) {
        throw std::runtime_error(fmt::format("cannot open the save ({}), nor set it aside ({})", reason,
                                             failure.code().message()));
    }
    warn("the save could not be opened: {}", reason);
}

void SaveFolder::restoreBackup(bool saveWasDamaged) {
    if (saveWasDamaged)
        openingNotice_ = SaveNotice::Lost;
    if (!fs::exists(backup_))
        return;
    try {
        unwritten_ = values_ = readDatabase(backup_);
        openingNotice_ = saveWasDamaged ? SaveNotice::Restored : SaveNotice::Missing;
        warn("restored the save from its backup");
    } catch (const DamagedDatabase& error) {
        warn("the backup is damaged: {}", error.what());
        openingNotice_ = SaveNotice::Lost;
        setAside(backup_);
    }
}

void SaveFolder::write(const StoredValues& changes) {
    for (const auto& [name, value] : changes)
        values_[name] = unwritten_[name] = value;
    if (unwritten_.empty() && !damaged_)
        return;

    if (!lock_) {
        if (fs::exists(save_))
            throw std::runtime_error("another save has appeared in " + directory_.string());
        fs::create_directories(directory_);
        lock_.emplace(directory_);
    }
    writeSave();
    unwritten_.clear();
    backupStale_ = true;
    if (std::chrono::steady_clock::now() >= nextBackup_)
        backUp();
}

void SaveFolder::writeSave() {
    if (!damaged_ && fs::exists(save_)) {
        try {
            return updateDatabase(save_, unwritten_);
        } catch (const DamagedDatabase& error) {
            warn("the save was damaged during play and is written anew: {}", error.what());
            damaged_ = true;
        }
    }
    if (damaged_)
        setAside(save_);
    damaged_ = false;
    replaceDatabase(save_, values_);
}

void SaveFolder::backUp() {
    nextBackup_ = std::chrono::steady_clock::now() + backupInterval;
    try {
        replaceDatabase(backup_, values_);
        backupStale_ = false;
    } catch (const std::runtime_error& error) {
        warn("cannot back up the save: {}", error.what());
    }
}

} // namespace engine
