#pragma once

#include "engine/storage/Value.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

/// A file that cannot serve as the save as it is, of one of the three kinds that follow. Every other failure
/// of the functions below is a plain std::runtime_error, or the DatabaseInUse below.
struct UnusableDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file can be read, but is not a sound database of ours.
struct DamagedDatabase : UnusableDatabase {
    using UnusableDatabase::UnusableDatabase;
};

/// The file is there but cannot be opened or read: a folder, say, or a disk that fails.
struct UnreadableDatabase : UnusableDatabase {
    using UnusableDatabase::UnusableDatabase;
};

/// The file can be read but not written, or not even read where a commit cut short must first be rolled
/// back.
struct ReadOnlyDatabase : UnusableDatabase {
    using UnusableDatabase::UnusableDatabase;
};

/// Another program holds a lock on the file and did not let go while we waited.
struct DatabaseInUse : std::runtime_error {
    DatabaseInUse(std::filesystem::path held, const std::string& message)
        : std::runtime_error(message), file(std::move(held)) {}
    std::filesystem::path file;
};

/// Checks the file, that its table is ours and that every row is one that we write, and reads them all.
/// Waits a few seconds for another program that holds the file.
StoredValues readDatabase(const std::filesystem::path& file);

/// Writes the values into an existing file, in one transaction.
void updateDatabase(const std::filesystem::path& file, const StoredValues& values);

/// Makes a database of just these values and moves it into place once it is complete, after `makeRoom`
/// has run, if given. Leaves no draft behind when it fails.
void replaceDatabase(const std::filesystem::path& file, const StoredValues& values,
                     const std::function<void()>& makeRoom = {});

} // namespace engine
