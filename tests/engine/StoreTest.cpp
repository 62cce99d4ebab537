#include "engine/storage/Store.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/storage/Database.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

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
        const pid_t child = fork();
        if (child == 0)
            for (Store store(folder);; store.flush()) {
                store.add(spent, 1);
                store.add(bought, 1);
            }
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 311));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Store store(folder);
        EXPECT_EQ(store.get(spent), store.get(bought));
        EXPECT_THAT(store.takeNotices(), IsEmpty());
    }
    EXPECT_GT(Store(folder).get(bought), 0);
}

TEST_F(SavedStore, ADamagedSaveIsKeptAndTheBackupRestored) {
    saveLevel(7);
    const std::string sound = readFile(save);
    const std::string damages[] = {
        "not a database at all", "", sound.substr(0, sound.size() / 2),
        sound.substr(0, 4096) + std::string(4096, '\x7f'),
        // Sound databases, but not ours: each change would be another row, or go nowhere.
        databaseOf("CREATE TABLE store (key TEXT, type TEXT, value);"
                   "INSERT INTO store VALUES ('level', 'int', 3)"),
        databaseOf("CREATE TABLE store (key TEXT, type TEXT, value, PRIMARY KEY (key, type));"
                   "INSERT INTO store VALUES ('level', 'int', 3)"),
        databaseOf("CREATE TABLE kept (key TEXT PRIMARY KEY, type TEXT, value);"
                   "CREATE VIEW store AS SELECT * FROM kept")};
    int number = 0;
    for (const std::string& damaged : damages) {
        writeFile(save, damaged);
        {
            Store store(folder);
            EXPECT_EQ(store.get(level), 7);
            EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::Restored));
        }
        const auto kept = folder / ("save.db.damaged-" + std::to_string(++number));
        EXPECT_TRUE(std::filesystem::exists(kept));
        EXPECT_EQ(readFile(kept), damaged);
        EXPECT_TRUE(isOnDisk("level"));
    }
}

TEST_F(SavedStore, ASaveThatCannotBeOpenedIsSetAsideAndTheBackupRestored) {
    saveLevel(7);
    using Maker = void (*)(const std::filesystem::path&);
    const Maker makers[] = {
        [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
        [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); }};
    int number = 0;
    for (const Maker makeUnopenable : makers) {
        std::filesystem::remove(save);
        makeUnopenable(save);
        {
            Store store(folder);
            EXPECT_EQ(store.get(level), 7);
            EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::Restored));
        }
        EXPECT_TRUE(std::filesystem::exists(folder / ("save.db.damaged-" + std::to_string(++number))));
        EXPECT_TRUE(isOnDisk("level"));
    }
}

TEST_F(SavedStore, AMissingSaveIsRestoredFromTheBackupAndSaidToBeMissing) {
    saveLevel(7);
    std::filesystem::remove(save);
    Store store(folder);
    EXPECT_EQ(store.get(level), 7);
    EXPECT_THAT(store.takeNotices(), ElementsAre(SaveNotice::Missing));
}

TEST_F(SavedStore, WithBothCopiesDamagedItStartsAfreshAndKeepsThem) {
    writeFile(save, "ruined save");
    writeFile(folder / "backup.db", "ruined backup");
    EXPECT_THAT(Store(folder).takeNotices(), ElementsAre(SaveNotice::Lost));
    EXPECT_EQ(readFile(folder / "save.db.damaged-1"), "ruined save");
    EXPECT_EQ(readFile(folder / "backup.db.damaged-1"), "ruined backup");
    EXPECT_THAT(Store(folder).takeNotices(), IsEmpty());
}

TEST_F(SavedStore, ASaveRuinedDuringPlayIsWrittenAnewFromMemory) {
    saveLevel(7);
    Store store(folder);
    writeFile(save, "overwritten by something else");
    store.set(spent, 1);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(isOnDisk("level") && isOnDisk("spent"));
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
