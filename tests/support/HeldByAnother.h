#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace vortanel::test {

/// A lock on a database, as another program that writes to it holds one, until it lets go: by default one
/// that keeps others from reading it too; with "BEGIN IMMEDIATE", one that lets them read but not write.
class HeldByAnother {
public:
    explicit HeldByAnother(const std::filesystem::path& file, const char* begin = "BEGIN EXCLUSIVE") {
        sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(database_, 30'000);
        EXPECT_EQ(sqlite3_exec(database_, begin, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~HeldByAnother() { sqlite3_close(database_); }
    HeldByAnother(const HeldByAnother&) = delete;
    HeldByAnother& operator=(const HeldByAnother&) = delete;

    void letGo() { EXPECT_EQ(sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3* database_ = nullptr;
};

} // namespace vortanel::test
