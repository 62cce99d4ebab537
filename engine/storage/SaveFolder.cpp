#include "engine/storage/SaveFolder.h"

#include "engine/core/Log.h"
#include "engine/core/Refusal.h"
#include "engine/storage/Database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds backupInterval{30};

/// Whether anything is at the path, even a link that leads nowhere.
bool isThere(const fs::path& file) {
    std::error_code unknown;
    return fs::symlink_status(file, unknown).type() != fs::file_type::not_found;
}

/// Renames a file that cannot be used to the first free name of the form "save.db.damaged-1". Throws
/// std::filesystem::filesystem_error.
void setAside(const fs::path& file) {
    if (!isThere(file))
        return;
    fs::path target;
    for (int number = 1; target.empty() || isThere(target); ++number)
        target = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, target);
    warn("kept {} as {}", file.string(), target.string());
    // A commit cut short belongs to its file, which is read as it was only with it.
    const fs::path journal = file.string() + "-journal";
    if (isThere(journal))
        fs::rename(journal, target.string() + "-journal");
}

Refusal unopenableFolder(const fs::path& directory, const std::string& reason) {
    return {RefusalKind::SaveFolderUnopenable,
            {directory.string(), reason},
            fmt::format("cannot open the save folder {}: {}", directory.string(), reason)};
}

/// The folder as the save's files are named in it, whatever the working folder becomes.
fs::path wholePath(const fs::path& directory) {
    std::error_code failure;
    fs::path whole = fs::absolute(directory, failure);
    if (failure)
        throw unopenableFolder(directory, failure.message());
    return whole;
}

} // namespace

FolderLock::FolderLock(const fs::path& directory)
    : descriptor_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0)
        throw unopenableFolder(directory, std::generic_category().message(errno));
    // Any other failure is a file system without locks, which is no reason not to play.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw Refusal(RefusalKind::AlreadyRunning, {directory.string()},
                      "the game is already running on the save in " + directory.string());
    }
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

SaveFolder::SaveFolder(const fs::path& directory)
    : directory_(wholePath(directory)), save_(directory_ / "save.db"), backup_(directory_ / "backup.db") {
    std::error_code failure;
    fs::create_directories(directory_, failure);
    if (std::error_code unknown; failure && !fs::exists(directory_, unknown))
        return; // There is no save to lose; the first write reports the trouble.
    lock_.emplace(directory_);
    try {
        load();
    } catch (const DatabaseInUse& held) {
        // Played on its own copy, the game would fork the play in two, and one would be lost.
        throw Refusal(RefusalKind::SaveInUse, {held.file.string()},
                      fmt::format("another program is using the save {} and did not let go of it in time",
                                  held.file.string()));
    }
}

SaveFolder::~SaveFolder() {
    if (backupStale_ && unwritten_.empty())
        backUp();
}

void SaveFolder::load() {
    // We never write ahead in a log, so one beside a file is another database's, and would be read as ours.
    for (const fs::path& file : {save_, backup_})
        for (const char* part : {"-wal", "-shm"})
            if (const fs::path stray = file.string() + part; isThere(stray))
                setAsideNow(stray, stray.string() + ": not written by this game");

    if (!isThere(save_))
        return restoreBackup(Found::Missing);
    try {
        values_ = readDatabase(save_);
    } catch (const DamagedDatabase& error) {
        warn("the save is damaged: {}", error.what());
        damaged_ = true;
        return restoreBackup(Found::Damaged);
    } catch (const ReadOnlyDatabase& error) {
        // A commit cut short cannot be rolled back; the file is kept aside when the first write replaces it.
        warn("the save cannot be written: {}", error.what());
        damaged_ = true;
        return restoreBackup(Found::Unopenable);
    } catch (const UnreadableDatabase& error) {
        warn("the save cannot be opened: {}", error.what());
        setAsideNow(save_, error.what());
        return restoreBackup(Found::Unopenable);
    }
    if (values_.empty() && backupMayHoldPlay()) {
        warn("the save is empty, and its backup may not be");
        damaged_ = true;
        restoreBackup(Found::Damaged);
    }
}

bool SaveFolder::backupMayHoldPlay() const {
    if (!isThere(backup_))
        return false;
    try {
        return !readDatabase(backup_).empty();
    } catch (const UnusableDatabase&) {
    }
    return true; // Beside an empty save, it is all that is left of the play, and is kept.
}

void SaveFolder::setAsideNow(const fs::path& file, const std::string& reason) {
    // A file that could be neither read nor replaced would stop every write, and so lose the play. The
    // reason names the file; the host words the refusal for the player, with what to do.
    try {
        setAside(file);
    } catch (const fs::filesystem_error& failure) {
        // The reason may begin with the file's name, which the words name apart.
        std::string_view why = reason;
        if (why.starts_with(file.string())) {
            why.remove_prefix(file.string().size());
            why.remove_prefix(why.starts_with(": ") ? 2 : why.starts_with(' ') ? 1 : 0);
        }
        throw Refusal(RefusalKind::SaveStuck, {file.string(), std::string(why), failure.code().message()},
                      fmt::format("cannot open the save ({}), nor set it aside ({})", reason,
                                  failure.code().message()));
    }
}

void SaveFolder::restoreBackup(Found save) {
    const bool backupThere = isThere(backup_);
    if (backupThere) {
        std::string reason;
        try {
            unwritten_ = values_ = readDatabase(backup_);
            // In the order of Found.
            constexpr SaveNotice restored[]{SaveNotice::Missing, SaveNotice::Restored, SaveNotice::Unopened};
            openingNotice_ = restored[static_cast<int>(save)];
            warn("restored the save from its backup");
            return;
        } catch (const DamagedDatabase& error) {
            warn("the backup is damaged: {}", error.what());
            reason = error.what();
        } catch (const UnusableDatabase& error) {
            warn("the backup cannot be opened: {}", error.what());
            reason = error.what();
        }
        setAsideNow(backup_, reason);
    }
    // With neither, a new game begins; there is nothing to say when there never was a save.
    constexpr SaveNotice lost[]{SaveNotice::LostMissing, SaveNotice::Lost, SaveNotice::LostUnopened};
    if (save != Found::Missing || backupThere)
        openingNotice_ = lost[static_cast<int>(save)];
}

void SaveFolder::write(const StoredValues& changes) {
    for (const auto& [name, value] : changes)
        values_[name] = unwritten_[name] = value;
    if (unwritten_.empty() && !damaged_)
        return;

    if (!lock_) {
        if (isThere(save_))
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
    bool replaced = damaged_;
    if (!damaged_ && isThere(save_)) {
        try {
            return updateDatabase(save_, unwritten_);
        } catch (const DamagedDatabase& error) {
            warn("the save was damaged during play and is written anew: {}", error.what());
            damaged_ = replaced = true;
        } catch (const ReadOnlyDatabase& error) {
            // Where the folder cannot be written either, the next try begins again with the file.
            warn("the save cannot be written, and is written anew: {}", error.what());
            replaced = true;
        }
    }
    // The old file stays in place until the new one is complete, so that a failure here, on a full disk
    // say, still finds it at the next start.
    replaceDatabase(save_, values_, [&] {
        if (replaced)
            setAside(save_);
    });
    damaged_ = false;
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
