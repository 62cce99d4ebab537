#include "engine/storage/Store.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/storage/Database.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HeldToPermissions.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>

namespace engine {
namespace {

using namespace vortanel::test;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Key<int> level{"level", 1, 1, 100};
constexpr Key<int> spent{"spent"};
constexpr Key<int> bought{"bought"};
constexpr Key<float> gems{"gems", 2, 0, 1e30f};
constexpr Key<double> total{"total"};
constexpr Key<std::string> note{"note", "none"};

struct SavedStore : testing::Test {
    void saveLevel(int value) { Store(folder).set(level, value); }

    /// The bytes of a database that the statements make.
    std::string databaseOf(const char* statements) const {
        const auto file = temporary.path() / "made.db";
        std::filesystem::remove(file);
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, statements, nullptr, nullptr, nullptr), SQLITE_OK) << statements;
        sqlite3_close(database);
        return readFile(file);
    }

    bool isOnDisk(const std::string& name) const {
        try {
            return readDatabase(save).contains(name);
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path() / "data";
    std::filesystem::path save = folder / "save.db";
};

TEST(Store, OddValuesReadAsTheNearestSaneOneOrTheDefault) {
    Store store;
    EXPECT_EQ(store.get(note), "none");
    const std::pair<StoredValue, int> levels[] = {{50, 50}, {-3, 1}, {1LL << 40, 100}, {50.0, 1}, {"50", 1}};
    for (const auto& [stored, expected] : levels) {
        store.setRaw(level.name, stored);
        EXPECT_EQ(store.get(level), expected);
    }
    const std::pair<float, float> amounts[] = {{NAN, 2}, {INFINITY, 1e30f}, {-1, 0}};
    for (const auto& [stored, expected] : amounts) {
        store.set(gems, stored);
        EXPECT_EQ(store.get(gems), expected);
    }
}

TEST(Store, AddingSaturatesAndIsAtomic) {
    Store store;
    EXPECT_EQ(store.add(level, 500), 100);
    store.set(spent, INT_MAX - 1);
    EXPECT_EQ(store.add(spent, 5), INT_MAX);
    store.set(total, 1e308);
    EXPECT_TRUE(std::isfinite(store.add(total, 1e308)));

    const auto buyMany = [&] {
        for (int i = 0; i < 50'000; ++i)
            store.add(bought, 1);
    };
    std::thread other(buyMany);
    buyMany();
    other.join();
    EXPECT_EQ(store.get(bought), 100'000);
}

TEST_F(SavedStore, EveryTypeSurvivesARestartExactly) {
    const StoredValues values{{"i", -(1LL << 40)}, {"f", 0.1f},          {"d", 1e300 / 3},
                              {"whole", 4.0},      {"s", "勇者\n'007'"}, {"n", "12"}};
    for (const auto& [name, value] : values)
        Store(folder).setRaw(name.c_str(), value);
    Store store(folder);
    for (const auto& [name, value] : values)
        EXPECT_EQ(store.getRaw(name), value) << name;
    EXPECT_THAT(store.takeNotices(), IsEmpty());
}

TEST_F(SavedStore, OnlyFinishedFramesReachTheDiskUnasked) {
    Store store(folder);
    store.set(level, 2);
    store.endFrame();
    store.set(spent, 1);
    ASSERT_TRUE(eventually([&] { return isOnDisk("level"); }));
    EXPECT_FALSE(isOnDisk("spent"));
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(isOnDisk("spent"));
}

TEST_F(SavedStore, AKillNeverLeavesHalfAPurchase) {
    for (int round = 0; round < 25; ++round) {
        std::array<int, 2> flushed{};
        ASSERT_EQ(pipe(flushed.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            Store store(folder);
            for (bool first = true;; first = false) {
                store.add(spent, 1);
                store.add(bought, 1);
                store.flush();
                if (first)
                    (void)!write(flushed[1], "", 1);
            }
        }
        close(flushed[1]);
        // Killed at moments ever further from its start; the last time after its first purchase is on the
        // disk, however slow the machine.
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 311));
        if (char told = 0; round == 24)
            (void)!read(flushed[0], &told, 1);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(flushed[0]);

        Store store(folder);
        EXPECT_EQ(store.get(spent), store.get(bought));
        EXPECT_THAT(store.takeNotices(), IsEmpty());
    }
    EXPECT_GT(Store(folder).get(bought), 0);
}

/// Play made on top of whatever the start found is there at the next, which has nothing to say.
void expectPlayKept(const std::filesystem::path& folder, int played) {
    Store(folder).set(spent, played);
    Store store(folder);
    EXPECT_EQ(store.get(spent), played);
    EXPECT_THAT(store.takeNotices(), IsEmpty());
}

TEST_F(SavedStore, ADamagedSaveIsKeptAndTheBackupRestored) {
    saveLevel(7);
    const std::string sound = readFile(save);
    constexpr auto ours =
        "CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID;";
    const std::string damages[] = {
        "not a database at all", "", sound.substr(0, sound.size() / 2),
        sound.substr(0, 4096) + std::string(4096, '\x7f'),
        // Sound databases, but not ours: each change would be another row, go nowhere, fail or vanish.
        databaseOf("CREATE TABLE store (key TEXT, type TEXT, value);"
                   "INSERT INTO store VALUES ('level', 'int', 3)"),
        databaseOf("CREATE TABLE store (key TEXT, type TEXT, value, PRIMARY KEY (key, type));"
                   "INSERT INTO store VALUES ('level', 'int', 3)"),
        databaseOf("CREATE TABLE kept (key TEXT PRIMARY KEY, type TEXT, value);"
                   "CREATE VIEW store AS SELECT * FROM kept"),
        databaseOf("CREATE TABLE store (key INTEGER PRIMARY KEY, type TEXT NOT NULL, value);"
                   "INSERT INTO store VALUES (1, 'int', 3)"),
        databaseOf("CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT) WITHOUT ROWID;"
                   "INSERT INTO store VALUES ('level', 'int', 3)"),
        databaseOf("CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);"),
        databaseOf("CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value, extra NOT NULL);"),
        databaseOf("CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value AS (1));"),
        databaseOf(fmt::format("{} INSERT INTO store VALUES ('level', 'int', 3);"
                               "CREATE TRIGGER forget AFTER INSERT ON store BEGIN DELETE FROM store; END",
                               ours)
                       .c_str()),
        databaseOf(
            fmt::format("{} CREATE TRIGGER refuse BEFORE INSERT ON Store BEGIN SELECT RAISE(IGNORE); END",
                        ours)
                .c_str()),
        // Replacing a row would delete every other row with the same value.
        databaseOf(fmt::format("{} CREATE UNIQUE INDEX once ON store (value)", ours).c_str())};
    for (std::size_t number = 0; number < std::size(damages); ++number) {
        SCOPED_TRACE(number);
        const auto startOn = [&](const std::string& damaged) {
            std::filesystem::remove_all(folder);
            saveLevel(7);
            writeFile(save, damaged);
            {
                Store store(folder);
                EXPECT_EQ(store.get(level), 7);
                EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::Restored));
            }
            EXPECT_EQ(readFile(folder / "save.db.damaged-1"), damaged);
            EXPECT_TRUE(isOnDisk("level"));
            EXPECT_EQ(readDatabase(folder / "backup.db").at("level"), StoredValue{std::int64_t{7}});
            expectPlayKept(folder, static_cast<int>(number) + 1);
        };
        EXPECT_NO_THROW(startOn(damages[number]));
    }
}

/// Whether anything is at the path, even a link that leads nowhere.
bool isThere(const std::filesystem::path& file) {
    return std::filesystem::symlink_status(file).type() != std::filesystem::file_type::not_found;
}

/// What can stand in the place of the save or its backup. All but a ruined file cannot be opened, even by
/// root.
using Maker = void (*)(const std::filesystem::path&);
void keep(const std::filesystem::path&) {}
void makeMissing(const std::filesystem::path& file) {
    std::filesystem::remove(file);
}
void ruin(const std::filesystem::path& file) {
    writeFile(file, "ruined");
}
void makeFolder(const std::filesystem::path& file) {
    makeMissing(file);
    std::filesystem::create_directory(file);
}
void makePipe(const std::filesystem::path& file) {
    makeMissing(file);
    ::mkfifo(file.c_str(), 0600);
}
void makeLoop(const std::filesystem::path& file) {
    makeMissing(file);
    std::filesystem::create_symlink(file.filename(), file);
}
/// As a start with higher rights leaves it; root is held to it while the store opens.
void makeUnreadable(const std::filesystem::path& file) {
    std::filesystem::permissions(file, std::filesystem::perms::none);
}

TEST_F(SavedStore, ASaveOrBackupThatCannotBeUsedIsSetAsideAndPlayGoesOn) {
    struct Case {
        Maker save, backup;
        SaveNotice notice;
    };
    const Case cases[] = {
        {makeFolder, keep, SaveNotice::Unopened},
        {makePipe, keep, SaveNotice::Unopened},
        {makeLoop, keep, SaveNotice::Unopened},
        {makeUnreadable, keep, SaveNotice::Unopened},
        {makeMissing, keep, SaveNotice::Missing},
        {makeMissing, makeFolder, SaveNotice::LostMissing},
        {makeMissing, makeLoop, SaveNotice::LostMissing},
        {makeMissing, makeUnreadable, SaveNotice::LostMissing},
        {ruin, makeMissing, SaveNotice::Lost},
        {ruin, makePipe, SaveNotice::Lost},
        {makeLoop, makeLoop, SaveNotice::LostUnopened},
        {makeFolder, makeUnreadable, SaveNotice::LostUnopened},
        {makePipe, makeMissing, SaveNotice::LostUnopened},
    };
    const auto backup = folder / "backup.db";
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        SCOPED_TRACE(number);
        const auto startOn = [&](Maker makeSave, Maker makeBackup, SaveNotice notice) {
            std::filesystem::remove_all(folder);
            saveLevel(7);
            makeSave(save);
            makeBackup(backup);
            const bool restored = makeBackup == keep;
            {
                const HeldToPermissions plain;
                Store store(folder);
                EXPECT_EQ(store.get(level), restored ? 7 : 1);
                EXPECT_THAT(store.takeNotices(), ElementsAre(notice));
            }
            EXPECT_EQ(isThere(folder / "save.db.damaged-1"), makeSave != makeMissing);
            EXPECT_EQ(isThere(folder / "backup.db.damaged-1"), !restored && makeBackup != makeMissing);
            if (restored) {
                EXPECT_EQ(readDatabase(backup).at("level"), StoredValue{std::int64_t{7}});
            }
            expectPlayKept(folder, static_cast<int>(number) + 1);
            EXPECT_EQ(Store(folder).get(level), restored ? 7 : 1);
        };
        EXPECT_NO_THROW(startOn(cases[number].save, cases[number].backup, cases[number].notice));
    }
}

TEST_F(SavedStore, WithBothCopiesDamagedItStartsAfreshAndKeepsThem) {
    writeFile(save, "ruined save");
    writeFile(folder / "backup.db", "ruined backup");
    EXPECT_THAT(Store(folder).takeNotices(), ElementsAre(SaveNotice::Lost));
    EXPECT_EQ(readFile(folder / "save.db.damaged-1"), "ruined save");
    EXPECT_EQ(readFile(folder / "backup.db.damaged-1"), "ruined backup");
    EXPECT_THAT(Store(folder).takeNotices(), IsEmpty());
}

TEST_F(SavedStore, ASaveRuinedOrRefusingRowsDuringPlayIsWrittenAnewFromMemory) {
    const std::string replacements[] = {
        "overwritten by something else",
        // Each takes none of our rows; none of it is a disk that is full.
        databaseOf("CREATE TABLE store (key INTEGER PRIMARY KEY, type TEXT NOT NULL, value)"),
        databaseOf("CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value CHECK (0))"),
        databaseOf("CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value BLOB) STRICT")};
    saveLevel(7);
    int number = 0;
    for (const std::string& replacement : replacements) {
        SCOPED_TRACE(number);
        Store store(folder);
        writeFile(save, replacement);
        store.set(spent, ++number);
        EXPECT_TRUE(store.flush());
        EXPECT_THAT(store.takeNotices(), IsEmpty());
        EXPECT_TRUE(isOnDisk("level") && isOnDisk("spent"));
        EXPECT_EQ(readFile(folder / ("save.db.damaged-" + std::to_string(number))), replacement);
    }
    EXPECT_EQ(Store(folder).get(spent), number);
}

TEST_F(SavedStore, AFullDiskLeavesADamagedSaveWhereTheNextStartFindsIt) {
    saveLevel(7);
    const std::string backup = readFile(folder / "backup.db");
    writeFile(save, "ruined");
    {
        const FullDisk full;
        Store store(folder);
        EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::Restored));
        store.set(spent, 1);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(readFile(save), "ruined");
    EXPECT_EQ(readFile(folder / "backup.db"), backup);
    EXPECT_FALSE(isThere(folder / "save.db.new"));
    Store store(folder);
    EXPECT_EQ(store.get(level), 7);
    EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::Restored));
}

TEST_F(SavedStore, ABackupThatCannotBeReplacedLeavesNoDraft) {
    saveLevel(7);
    std::filesystem::remove(folder / "backup.db");
    std::filesystem::create_directories(folder / "backup.db/in the way");
    Store store(folder);
    store.set(spent, 1);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(isThere(folder / "backup.db.new"));
}

TEST_F(SavedStore, AFailedWriteIsReportedOnceAndRetried) {
    saveLevel(7);
    Store store(folder);
    bool flushed = true;
    {
        const FullDisk full;
        store.set(spent, 1);
        flushed = store.flush() || store.flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::WriteFailed));
    EXPECT_TRUE(eventually([&] { return isOnDisk("spent"); }));
    EXPECT_TRUE(isOnDisk("level"));
}

TEST_F(SavedStore, RefusesASaveThatIsInUse) {
    const Store first(folder);
    EXPECT_THAT([&] { Store second(folder); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

} // namespace
} // namespace engine
