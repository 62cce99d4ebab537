/*
 * Exercises the engine's key-value store against real files in a temporary folder: typed reads,
 * atomic additions, commits, restarts, and recovery from saves that are damaged, missing, held or
 * read-only. The usual path is that a store writes `save.db` and `backup.db`, the test harms one
 * or both, and a new store starts on the folder; then its values, its notices and the files it set
 * aside are checked. The helpers expectStartOn() and expectPlayKept() hold checks that several
 * tests share. A store has to be closed before another opens the same folder, since a folder in
 * use is refused.
 */
#include "engine/storage/Store.h"
#include "engine/core/Refusal.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/storage/Database.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HeldByAnother.h"
#include "tests/support/HeldToPermissions.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <future>
#include <sstream>

namespace engine {
namespace {

using namespace vortanel::test;
using testing::ElementsAre;
using testing::IsEmpty;

// After the name come the default, the least and the greatest value: a `level` that was never set
// reads as 1, and it stays within 1 to 100. `bought`, given only a name, counts from 0.
constexpr Key<int> level{"level", 1, 1, 100};
constexpr Key<int> spent{"spent"};
constexpr Key<int> bought{"bought"};
constexpr Key<float> gems{"gems", 2, 0, 1e30f};
constexpr Key<double> total{"total"};
constexpr Key<std::string> note{"note", "none"};

// Every test gets a fresh fixture, hence an empty temporary folder. `folder` inside it does not
// exist yet; the first store opened on it has to create it.
struct SavedStore : testing::Test {
    // The store is a temporary that closes at the end of the statement, and closing writes what
    // was set. Afterwards both `save.db` and `backup.db` are there, and the folder is free for the
    // next store.
    void saveLevel(int value) { Store(folder).set(level, value); }

    /// The bytes of a database that the statements make.
    std::string databaseOf(const char* statements) const {
        const auto file = temporary.path() / "made.db";
        // All calls share one file name, so the database of an earlier call has to go first;
        // otherwise a second CREATE TABLE of the same name would fail.
        std::filesystem::remove(file);
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, statements, nullptr, nullptr, nullptr), SQLITE_OK) << statements;
        sqlite3_close(database);
        return readFile(file);
    }

    // Reads the file itself, because a second store would be refused while the test's own is open.
    // A read that throws counts as "not there", so eventually() can go on asking until the file is
    // ready.
    bool isOnDisk(const std::string& name) const {
        try {
            return readDatabase(save).contains(name);
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    // Has to stay the first member: the two paths below are built from it, and members are
    // initialised in the order of their declaration.
    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path() / "data";
    std::filesystem::path save = folder / "save.db";
};

TEST(Store, OddValuesReadAsTheNearestSaneOneOrTheDefault) {
    Store store;
    EXPECT_EQ(store.get(note), "none");
    // An integer out of range is clamped, so -3 reads as 1 and 1LL << 40, too large for an int, as
    // 100. A value of another type is not converted: 50.0 and "50" both give the default 1.
    const std::pair<StoredValue, int> levels[] = {{50, 50}, {-3, 1}, {1LL << 40, 100}, {50.0, 1}, {"50", 1}};
    for (const auto& [stored, expected] : levels) {
        store.setRaw(level.name, stored);
        EXPECT_EQ(store.get(level), expected);
    }
    // Infinity has a nearest sane value, the upper limit 1e30, and -1 has the lower limit 0. NaN
    // is near nothing, so it gives the default 2.
    const std::pair<float, float> amounts[] = {{NAN, 2}, {INFINITY, 1e30f}, {-1, 0}};
    for (const auto& [stored, expected] : amounts) {
        store.set(gems, stored);
        EXPECT_EQ(store.get(gems), expected);
    }
}

TEST(Store, AddingSaturatesAndIsAtomic) {
    Store store;
    // The key was never set, so the sum starts from its default: 1 + 500 = 501, cut to the limit
    // of 100.
    EXPECT_EQ(store.add(level, 500), 100);
    store.set(spent, INT_MAX - 1);
    // The plain int sum would overflow, which is undefined behaviour in C++, so the limit has to
    // be applied without computing that sum as an int.
    EXPECT_EQ(store.add(spent, 5), INT_MAX);
    store.set(total, 1e308);
    // 2e308 is beyond the largest double, about 1.8e308, and a plain sum would be infinite.
    EXPECT_TRUE(std::isfinite(store.add(total, 1e308)));

    // Two threads run this at once, 50,000 additions each. If reading and writing back were
    // separate steps, some additions would overwrite others and the total would fall short of
    // 100,000.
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
    // Each value loses something if its type or text is handled loosely: the integer needs more
    // than 32 bits, 0.1f must not return as a double, 4.0 must not return as an integer, nor "12"
    // as a number, and the quotes and the line feed must not disturb the SQL.
    const StoredValues values{{"i", -(1LL << 40)},  {"f", 0.1f}, {"d", 1e300 / 3}, {"whole", 4.0},
                              {"s", "勇者\n'007'"}, {"n", "12"}, {"empty", ""}};
    // Every value gets a store of its own, so the earlier ones also have to survive each later
    // start and close.
    for (const auto& [name, value] : values)
        Store(folder).setRaw(name.c_str(), value);
    // Not a number is written as no value, which must not read as damage.
    Store(folder).setRaw("not a float", NAN);
    // SQLite stores a NaN as NULL, so the kind of number can come back only from the type kept
    // beside the value.
    Store(folder).setRaw("not a double", std::nan(""));
    Store store(folder);
    for (const auto& [name, value] : values)
        EXPECT_EQ(store.getRaw(name), value) << name;
    // NaN is unequal even to itself, so these two cannot go through the comparison in the loop
    // above. std::get also throws if the float came back as a double, or the other way round.
    EXPECT_TRUE(std::isnan(std::get<float>(store.getRaw("not a float").value())));
    EXPECT_TRUE(std::isnan(std::get<double>(store.getRaw("not a double").value())));
    EXPECT_THAT(store.takeNotices(), IsEmpty());
}

TEST_F(SavedStore, OnlyFinishedFramesReachTheDiskUnasked) {
    // `level` is set before endFrame() and `spent` after it, so only `level` belongs to a finished
    // frame. flush() then writes the unfinished frame as well.
    Store store(folder);
    store.set(level, 2);
    store.endFrame();
    store.set(spent, 1);
    ASSERT_TRUE(eventually([&] { return isOnDisk("level"); }));
    EXPECT_FALSE(isOnDisk("spent"));
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(isOnDisk("spent"));
}

// The child buys without end, adding to both counters before each flush, and is killed at a
// different moment in each round. Rounds share the folder, so every child goes on from what the
// one before it left, and the counters must be equal after every kill.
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
                // One byte after the first flush tells the parent that a purchase is on the disk.
                // Later rounds of the loop write nothing, so the pipe cannot fill up and block the
                // child.
                if (first)
                    (void)!write(flushed[1], "", 1);
            }
        }
        // The parent gives up its own writing end, so that a child that dies early ends the read
        // below instead of leaving it waiting for good.
        close(flushed[1]);
        // Killed at moments ever further from its start; the last time after its first purchase is on the
        // disk, however slow the machine.
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 311));
        // The pause grows with the square of the round, from nothing to 576 * 311 microseconds,
        // about 0.18 s. Only the last round, 24, also waits for the byte.
        if (char told = 0; round == 24)
            (void)!read(flushed[0], &told, 1);
        kill(child, SIGKILL);
        // The child has to be gone, not merely signalled, before the parent opens the folder, or
        // the start could find it still in use.
        waitpid(child, nullptr, 0);
        close(flushed[0]);

        Store store(folder);
        EXPECT_EQ(store.get(spent), store.get(bought));
        EXPECT_THAT(store.takeNotices(), IsEmpty());
    }
    // Without this, a run in which no purchase ever reached the disk would pass, as 0 equals 0 in
    // every round.
    EXPECT_GT(Store(folder).get(bought), 0);
}

/// Play made on top of whatever the start found is there at the next, which has nothing to say.
void expectPlayKept(const std::filesystem::path& folder, int played) {
    // Nothing is flushed by hand here: closing the temporary has to be enough, and it also frees
    // the folder for the store on the next line.
    Store(folder).set(spent, played);
    Store store(folder);
    EXPECT_EQ(store.get(spent), played);
    EXPECT_THAT(store.takeNotices(), IsEmpty());
}

/// A start finds the level, and says only what it should.
void expectStartOn(const std::filesystem::path& folder, int found, std::optional<SaveNotice> notice) {
    Store store(folder);
    EXPECT_EQ(store.get(level), found);
    // The whole list is compared, so a second notice fails the check as much as a missing or a
    // wrong one.
    EXPECT_EQ(store.takeNotices(), notice ? std::vector{*notice} : std::vector<SaveNotice>());
}

TEST_F(SavedStore, ADamagedSaveIsKeptAndTheBackupRestored) {
    saveLevel(7);
    // Taken after the store has closed, so the shortened and half-overwritten variants below
    // derive from a complete save.
    const std::string sound = readFile(save);
    constexpr auto ours =
        "CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID;";
    // Each entry replaces a save whose backup holds level 7. Several hold a level of 3 that can be
    // read, so a start that accepts them shows 3, and one that drops them without restoring shows
    // the default 1.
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
        databaseOf(fmt::format("{} CREATE UNIQUE INDEX once ON store (value)", ours).c_str()),
        // Our table, with a row that we never write beside a sound one: a tag changed by a bad sector, a
        // value of another kind, tags or values from another hand.
        databaseOf(fmt::format("{} INSERT INTO store VALUES ('level', 'int', 3), ('spent', 'inu', 5)", ours)
                       .c_str()),
        databaseOf(
            fmt::format("{} INSERT INTO store VALUES ('level', 'int', 3), ('spent', 'int', 'seven')", ours)
                .c_str()),
        databaseOf(
            fmt::format("{} INSERT INTO store VALUES ('level', 'INT', 3), ('note', 'STRING', 'x')", ours)
                .c_str()),
        databaseOf(
            fmt::format("{} INSERT INTO store VALUES ('level', 'int', NULL), ('note', 'string', NULL)", ours)
                .c_str()),
        databaseOf(fmt::format("{} INSERT INTO store VALUES ('level', 'int', 3), ('total', 'double', 4),"
                               " ('note', 'string', X'6e6f7465'), ('gems', X'666c6f6174', 1.5)",
                               ours)
                       .c_str()),
        databaseOf(fmt::format("{} INSERT INTO store VALUES ('level', 'int', 3), ('spent', 'int ', 5)", ours)
                       .c_str()),
        // Nothing at all, where the backup holds play.
        databaseOf(ours)};
    for (std::size_t number = 0; number < std::size(damages); ++number) {
        SCOPED_TRACE(number);
        // The folder is made anew for every entry, which is why the file set aside is always
        // number 1. saveLevel() has to come before writeFile(), as it makes the sound backup that
        // the start falls back on.
        const auto startOn = [&](const std::string& damaged) {
            std::filesystem::remove_all(folder);
            saveLevel(7);
            writeFile(save, damaged);
            {
                Store store(folder);
                EXPECT_EQ(store.get(level), 7);
                EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::Restored));
            }
            // Checked byte for byte once the store has closed: the damaged file is moved out of
            // the way, neither repaired nor shortened.
            EXPECT_EQ(readFile(folder / "save.db.damaged-1"), damaged);
            EXPECT_TRUE(isOnDisk("level"));
            // Restoring must not use up the backup, nor let the damaged save be copied over it.
            EXPECT_EQ(readDatabase(folder / "backup.db").at("level"), StoredValue{std::int64_t{7}});
            // One is added because the first entry is number 0, and a `spent` of 0 would look the
            // same as one that was lost.
            expectPlayKept(folder, static_cast<int>(number) + 1);
        };
        // An exception is reported under the number of its entry, and the loop goes on to the
        // next.
        EXPECT_NO_THROW(startOn(damages[number]));
    }
}

/// Whether anything is at the path, even a link that leads nowhere.
bool isThere(const std::filesystem::path& file) {
    // symlink_status() looks at the link itself. A call that follows links would fail on the loop
    // that makeLoop() leaves.
    return std::filesystem::symlink_status(file).type() != std::filesystem::file_type::not_found;
}

/// What can stand in the place of the save or its backup. All but a ruined file cannot be opened, even by
/// root.
using Maker = void (*)(const std::filesystem::path&);
// Does nothing, and doubles as a mark: the test below compares against its address to learn
// whether the backup was left whole.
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
// The old file goes first, since mkfifo() fails on a name that is taken. A plain open for reading
// blocks on a pipe that has no writer, so a start that simply tried it would hang.
void makePipe(const std::filesystem::path& file) {
    makeMissing(file);
    ::mkfifo(file.c_str(), 0600);
}
void makeLoop(const std::filesystem::path& file) {
    makeMissing(file);
    // The target is the bare file name, which resolves in the link's own folder: `save.db` leads
    // to `save.db`, and opening it ends in an error for too many links.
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
    // The state of the save picks the kind of notice, and that of the backup whether it is a loss.
    // A missing save gives Missing with the backup kept, but LostMissing with a folder in the
    // backup's place.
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
            // With the backup kept the level is 7 again; otherwise the store starts from the
            // default of 1.
            const bool restored = makeBackup == keep;
            {
                // Ends together with the store, so the checks after this block run with the rights
                // the test had before.
                const HeldToPermissions plain;
                Store store(folder);
                EXPECT_EQ(store.get(level), restored ? 7 : 1);
                EXPECT_THAT(store.takeNotices(), ElementsAre(notice));
            }
            // Whatever stood in the way is set aside, be it a folder, a pipe or a link. Where
            // nothing was there, no numbered file may appear.
            EXPECT_EQ(isThere(folder / "save.db.damaged-1"), makeSave != makeMissing);
            EXPECT_EQ(isThere(folder / "backup.db.damaged-1"), !restored && makeBackup != makeMissing);
            if (restored) {
                EXPECT_EQ(readDatabase(backup).at("level"), StoredValue{std::int64_t{7}});
            }
            expectPlayKept(folder, static_cast<int>(number) + 1);
            // Asked again after two more starts: the level restored, or the default, has to
            // outlast the new play.
            EXPECT_EQ(Store(folder).get(level), restored ? 7 : 1);
        };
        EXPECT_NO_THROW(startOn(cases[number].save, cases[number].backup, cases[number].notice));
    }
}

TEST_F(SavedStore, WithBothCopiesDamagedItStartsAfreshAndKeepsThem) {
    // An empty save is not to be trusted either, where there is a backup.
    const std::string saves[] = {
        "ruined save",
        databaseOf("CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID")};
    // The notice is Lost in both rounds, even though the second save is a valid database without
    // rows: with a ruined backup beside it, it cannot pass for a first start.
    for (const std::string& ruined : saves) {
        std::filesystem::remove_all(folder);
        writeFile(save, ruined);
        writeFile(folder / "backup.db", "ruined backup");
        EXPECT_THAT(Store(folder).takeNotices(), ElementsAre(SaveNotice::Lost));
        EXPECT_TRUE(readFile(folder / "save.db.damaged-1") == ruined);
        EXPECT_EQ(readFile(folder / "backup.db.damaged-1"), "ruined backup");
        // The first start left a good save behind, so the loss is told once and not at every
        // start.
        EXPECT_THAT(Store(folder).takeNotices(), IsEmpty());
    }
}

TEST_F(SavedStore, ASaveRuinedOrRefusingRowsDuringPlayIsWrittenAnewFromMemory) {
    // The first is no database at all. In the others a text such as 'level' is no INTEGER key,
    // CHECK (0) fails for each value that we write, and a STRICT column of type BLOB takes no
    // integer.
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
        // The file changes beneath an open store, which has already read level 7 into memory. Only
        // `spent` is set afterwards, so a `level` found on the disk shows that everything was
        // written, not just the change.
        writeFile(save, replacement);
        // The folder is kept between rounds, so `number` serves both as the value played and as
        // the suffix of the file set aside: 1 in the first round, 2 in the second.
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
        // While the disk is full, the backup can be read but no new save written. Moving the
        // ruined file away at that point would leave no save, and the next start would have
        // something else to tell.
        const FullDisk full;
        Store store(folder);
        EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::Restored));
        store.set(spent, 1);
        EXPECT_FALSE(store.flush());
    }
    // Until a replacement is complete, both files stay byte for byte as they were, and no
    // half-written draft remains beside them.
    EXPECT_EQ(readFile(save), "ruined");
    EXPECT_EQ(readFile(folder / "backup.db"), backup);
    EXPECT_FALSE(isThere(folder / "save.db.new"));
    Store store(folder);
    EXPECT_EQ(store.get(level), 7);
    // The same notice as before, since nothing on the disk has changed between the two starts.
    EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::Restored));
}

TEST_F(SavedStore, ABackupThatCannotBeReplacedLeavesNoDraft) {
    saveLevel(7);
    std::filesystem::remove(folder / "backup.db");
    // A folder with something in it cannot be replaced by renaming a file over it, so the last
    // step of writing the backup fails.
    std::filesystem::create_directories(folder / "backup.db/in the way");
    Store store(folder);
    store.set(spent, 1);
    // The result speaks for the save, which is written; a backup that fails does not turn it into
    // a failure.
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
        // The second flush runs only if the first fails, so `flushed` stays false only when both
        // did. Two failures then have to yield a single notice.
        flushed = store.flush() || store.flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::WriteFailed));
    EXPECT_FALSE(store.saveHeldElsewhere());
    // Nothing is set or flushed after the disk has room again: the store has to retry by itself.
    EXPECT_TRUE(eventually([&] { return isOnDisk("spent"); }));
    EXPECT_TRUE(isOnDisk("level"));
}

/// The refusal that opening the store in `folder` throws, which it must.
Refusal refusalOpening(const std::filesystem::path& folder) {
    try {
        const Store store(folder);
    } catch (const Refusal& refusal) {
        return refusal;
    }
    ADD_FAILURE() << "the store opened";
    // Reached only if nothing was thrown. The test has failed by then, and this kind matches none
    // that the callers expect.
    return {RefusalKind::Unexpected, {}, ""};
}

TEST_F(SavedStore, ASaveHeldByAnotherProgramRefusesTheStartAndIsUsedOnceLetGo) {
    struct Case {
        const char* held;
        const char* begin;
        bool saveRuined;
        std::optional<SaveNotice> notice; ///< At the start once it is let go.
    };
    // A held backup matters only when the save is ruined and the start needs it, hence the flag in
    // the last case. The refusal has to name the file that is held, not always the save.
    const Case cases[] = {{"save.db", "BEGIN EXCLUSIVE", false, std::nullopt},
                          // In the middle of writing: it lets us read, and would refuse every write.
                          {"save.db", "BEGIN IMMEDIATE", false, std::nullopt},
                          {"backup.db", "BEGIN EXCLUSIVE", true, SaveNotice::Restored}};
    for (const Case& held : cases) {
        SCOPED_TRACE(fmt::format("{} {}", held.held, held.begin));
        std::filesystem::remove_all(folder);
        saveLevel(7);
        if (held.saveRuined)
            ruin(save);
        const std::string backup = readFile(folder / "backup.db"), saved = readFile(save);
        {
            const HeldByAnother other(folder / held.held, held.begin);
            const Refusal refusal = refusalOpening(folder);
            EXPECT_EQ(refusal.kind(), RefusalKind::SaveInUse);
            EXPECT_THAT(refusal.parts(), ElementsAre((folder / held.held).string()));
        }
        // A refused start must leave both files untouched, even the ruined save that it would
        // otherwise have replaced.
        EXPECT_EQ(readFile(folder / "backup.db"), backup);
        EXPECT_EQ(readFile(save), saved);
        expectStartOn(folder, 7, held.notice);
        expectPlayKept(folder, 2);
    }
}

/// Whether the thread is asleep in the system, as one that waits for a lock to be let go is.
bool isAsleep(pid_t thread) {
    // The first field of this file is the number of the system call that the thread is in. For a
    // running thread it is a word instead, and the failed read leaves 0; an empty file leaves -1.
    // Neither is the number of a sleep.
    std::istringstream state(readFile(fmt::format("/proc/self/task/{}/syscall", thread)));
    long number = -1;
    state >> number;
    return number == SYS_nanosleep || number == SYS_clock_nanosleep;
}

TEST_F(SavedStore, TheStartWaitsForAnotherProgramToLetGoOfTheSave) {
    saveLevel(7);
    HeldByAnother other(save);
    // Stays 0, which is the id of no thread, until the other thread has stored its own.
    std::atomic<pid_t> opener = 0;
    // Declared after `other` and `opener`: if the test ends early, the destructor of this future
    // waits for the thread while both still exist.
    auto opened = std::async(std::launch::async, [&] {
        opener = static_cast<pid_t>(::gettid());
        Store store(folder);
        return std::pair(store.get(level), store.takeNotices());
    });
    // Shows that the start has met the lock before it is let go. Without this the opener might
    // begin only afterwards, and the test would pass with no waiting at all.
    ASSERT_TRUE(eventually([&] { return isAsleep(opener); }));
    // Well within the few seconds that it waits, and longer than a write waits.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    other.letGo();
    // Rethrows here if the start gave up and refused instead of waiting.
    const auto [found, notices] = opened.get();
    EXPECT_EQ(found, 7);
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(SavedStore, AWriteRefusedByAnotherProgramIsKeptAndNamesThatCause) {
    saveLevel(7);
    Store store(folder);
    {
        HeldByAnother other(save);
        // The refused change stays in memory, so the second flush writes it without another set().
        // The cause is cleared by that success, but the notice remains to be taken.
        store.set(spent, 1);
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(store.saveHeldElsewhere());
        other.letGo();
        EXPECT_TRUE(store.flush());
        EXPECT_FALSE(store.saveHeldElsewhere());
    }
    EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::WriteFailed));
    EXPECT_TRUE(isOnDisk("spent"));
}

/// Leaves the save as a crash in the middle of a commit does: written in part, with the journal that
/// undoes it.
void cutShort(const std::filesystem::path& save) {
    const std::filesystem::path journal = save.string() + "-journal", copies = save.string() + ".cut";
    sqlite3* database = nullptr;
    sqlite3_open(save.c_str(), &database);
    // More than the cache holds, so that some of it reaches the file before the commit.
    EXPECT_EQ(sqlite3_exec(database,
                           "PRAGMA cache_size = 10; BEGIN; UPDATE store SET value = 99;"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                           " INSERT INTO store SELECT 'filler' || i, 'string', printf('%.500c', 'x') FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Both files are copied while the transaction is open, because sqlite3_close() rolls it back
    // and removes the journal. The copies take the real names only after that.
    std::filesystem::copy_file(save, copies);
    std::filesystem::copy_file(journal, copies.string() + "-journal");
    sqlite3_close(database);
    std::filesystem::rename(copies, save);
    std::filesystem::rename(copies.string() + "-journal", journal);
}

void makeReadOnly(const std::filesystem::path& file) {
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
}

TEST_F(SavedStore, ASaveThatCannotBeWrittenInAFolderThatCanIsKeptAsideAndWrittenAnew) {
    struct Case {
        const char* name;
        bool cutShort;
        std::optional<SaveNotice> notice;
    };
    // A save that can only be read still gives its values, so the first start has nothing to say.
    // With a commit cut short, SQLite must write to the file to undo it before reading; that
    // fails, and the level comes from the backup.
    const Case cases[] = {{"read-only", false, std::nullopt},
                          {"read-only, with a commit cut short", true, SaveNotice::Unopened}};
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        std::filesystem::remove_all(folder);
        saveLevel(7);
        if (given.cutShort)
            cutShort(save);
        // The first case has no journal, so what is read for it here and after the start is the
        // same.
        const std::string kept = readFile(save), journal = readFile(save.string() + "-journal");
        makeReadOnly(save);
        const HeldToPermissions plain;
        expectStartOn(folder, 7, given.notice);
        expectPlayKept(folder, 2);
        EXPECT_EQ(Store(folder).get(level), 7);
        EXPECT_TRUE(readFile(folder / "save.db.damaged-1") == kept);
        // The journal keeps the name that SQLite looks for beside `save.db.damaged-1`, so the pair
        // still belongs together.
        EXPECT_TRUE(readFile(folder / "save.db.damaged-1-journal") == journal);
        EXPECT_EQ(readDatabase(folder / "backup.db").at("spent"), StoredValue{std::int64_t{2}});
    }
}

TEST_F(SavedStore, ASaveThatBecomesReadOnlyDuringPlayIsKeptAsideAndWrittenAnew) {
    saveLevel(7);
    const HeldToPermissions plain;
    {
        Store store(folder);
        store.set(spent, 1);
        EXPECT_TRUE(store.flush());
        makeReadOnly(save);
        // The file set aside has to hold the last commit before this, 1, and the new save and the
        // backup have to hold 2.
        store.set(spent, 2);
        EXPECT_TRUE(store.flush());
        EXPECT_THAT(store.takeNotices(), IsEmpty());
    }
    EXPECT_EQ(readDatabase(folder / "save.db.damaged-1").at("spent"), StoredValue{std::int64_t{1}});
    EXPECT_EQ(readDatabase(folder / "backup.db").at("spent"), StoredValue{std::int64_t{2}});
    expectPlayKept(folder, 3);
    EXPECT_EQ(Store(folder).get(level), 7);
}

TEST_F(SavedStore, ALogBesideTheSaveFromAnotherDatabaseIsKeptAsideUnread) {
    saveLevel(7);
    const std::string backup = readFile(folder / "backup.db");
    // Another database of ours, in the middle of its life, with fewer rows and other pages.
    const auto other = temporary.path() / "other.db";
    sqlite3* database = nullptr;
    sqlite3_open(other.c_str(), &database);
    ASSERT_EQ(
        sqlite3_exec(database,
                     "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                     "CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID;"
                     "INSERT INTO store VALUES ('level', 'int', 1)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Read before closing, as the last connection to close moves the log into the database and
    // deletes both files. Switching off automatic checkpoints keeps the rows in the log until
    // then.
    const std::string log = readFile(other.string() + "-wal"), shared = readFile(other.string() + "-shm");
    sqlite3_close(database);
    ASSERT_FALSE(log.empty());

    // The foreign log holds a level of 1, so a start that let SQLite apply it could not be trusted
    // to find 7.
    writeFile(save.string() + "-wal", log);
    writeFile(save.string() + "-shm", shared);
    writeFile(folder / "backup.db-wal", log);
    expectStartOn(folder, 7, std::nullopt);
    // The number comes after "-wal" here, unlike with a journal, so SQLite does not take the file
    // for the log of any database set aside.
    EXPECT_TRUE(readFile(folder / "save.db-wal.damaged-1") == log);
    EXPECT_TRUE(readFile(folder / "save.db-shm.damaged-1") == shared);
    EXPECT_TRUE(readFile(folder / "backup.db-wal.damaged-1") == log);
    EXPECT_EQ(readDatabase(folder / "backup.db").at("level"), StoredValue{std::int64_t{7}});
    expectPlayKept(folder, 1);
    EXPECT_EQ(Store(folder).get(level), 7);
}

TEST_F(SavedStore, ASaveThatAnotherProgramPutInWriteAheadModeIsWrittenBackInOurs) {
    saveLevel(7);
    sqlite3* database = nullptr;
    sqlite3_open(save.c_str(), &database);
    // This mode is recorded in the file and lasts after closing, so the store meets it at its next
    // start.
    ASSERT_EQ(sqlite3_exec(database, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    {
        Store store(folder);
        store.set(spent, 1);
        ASSERT_TRUE(store.flush());
        // Our commits reach the file itself, so that no log that the next start sets aside holds any.
        sqlite3_open(save.c_str(), &database);
        char** mode = nullptr;
        int rows = 0, columns = 0;
        ASSERT_EQ(sqlite3_get_table(database, "PRAGMA journal_mode", &mode, &rows, &columns, nullptr),
                  SQLITE_OK);
        // The table begins with the names of the columns, so the first value is at index 1.
        // "delete" is the mode with a rollback journal that is removed after each commit.
        EXPECT_STREQ(mode[1], "delete");
        sqlite3_free_table(mode);
        sqlite3_close(database);
    }
    expectPlayKept(folder, 2);
}

TEST(Store, RefusesAFolderThatCannotBeNamedAndSaysWhy) {
    const TemporaryFolder temporary;
    // Remembers the working folder when it is made, so it has to be made before the change below.
    // Its destructor goes back even if a check throws, and runs before that of `temporary`.
    struct Back {
        std::filesystem::path folder = std::filesystem::current_path();
        ~Back() { std::filesystem::current_path(folder); }
    };
    const auto gone = temporary.path() / "gone";
    std::filesystem::create_directory(gone);
    const Back back;
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    // The path has to be relative: with the working folder removed, "data" cannot be made
    // absolute, and the system reports ENOENT. An absolute path would not depend on it.
    const Refusal refusal = refusalOpening("data");
    EXPECT_EQ(refusal.kind(), RefusalKind::SaveFolderUnopenable);
    EXPECT_THAT(refusal.parts(), ElementsAre("data", std::system_category().message(ENOENT)));
}

TEST_F(SavedStore, RefusesASaveThatIsInUse) {
    // Needs a name, as a temporary would be closed again before the second store opens.
    const Store first(folder);
    EXPECT_THAT([&] { Store second(folder); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

} // namespace
} // namespace engine
