#pragma once

#include "engine/storage/Value.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace engine {

/// An exclusive claim on a folder, given up when the object or its process ends.
class FolderLock {
public:
    /// Throws std::runtime_error when the folder cannot be opened or is already claimed.
    explicit FolderLock(const std::filesystem::path& directory);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

/// The folder that holds the save, its backup and any damaged saves that were set aside.
class SaveFolder {
public:
    /// Locks and loads the save, falling back on the backup. A save or backup that is damaged, or not ours,
    /// or cannot be opened or written is kept under another name, as is a log beside it that we never write.
    /// Throws engine::Refusal when the folder cannot be named or opened, when the game runs on it already,
    /// when another program holds the save beyond a few seconds, or when a file that cannot be used cannot be
    /// moved out of the way either.
    explicit SaveFolder(const std::filesystem::path& directory);
    ~SaveFolder();

    const StoredValues& values() const { return values_; }
    std::optional<SaveNotice> openingNotice() const { return openingNotice_; }

    /// Commits the changes, and any left over from a failed write, as one. Throws std::runtime_error.
    void write(const StoredValues& changes);

private:
    /// What was at the save's place when it could not be read.
    enum class Found { Missing, Damaged, Unopenable };

    void load();
    /// Throws engine::Refusal, with the file and `reason` as parts of their own, when it cannot be moved.
    void setAsideNow(const std::filesystem::path& file, const std::string& reason);
    void restoreBackup(Found save);
    /// Whether there is a backup that is not one that reads whole and empty.
    bool backupMayHoldPlay() const;
    void writeSave();
    void backUp();

    std::filesystem::path directory_, save_, backup_;
    std::optional<FolderLock> lock_;
    StoredValues values_;
    StoredValues unwritten_;
    bool damaged_ = false; ///< The file at `save_` must be set aside before anything is written there.
    bool backupStale_ = false;
    std::chrono::steady_clock::time_point nextBackup_;
    std::optional<SaveNotice> openingNotice_;
};

} // namespace engine
