/*
 * Puts saves in trouble in three ways and checks what the game makes of them. Edited saves hold
 * absurd values under every key and must still be playable with finite numbers on show. A save
 * that can be neither opened nor set aside must stop the start with a message naming the file. One
 * that cannot be written is played all the same, and what was earned must reach the disk once the
 * obstacle is gone.
 */
#include "Classes/game/GameScene.h"
#include "engine/core/TemporaryFolder.h"
#include "tests/support/FileText.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HeldToPermissions.h"
#include "tools/player/Checks.h"
#include "tools/player/SampleSave.h"

#include <gmock/gmock.h>

#include <regex>

namespace vortanel::test {
namespace {

namespace fs = std::filesystem;
using engine::SaveNotice;
using testing::ElementsAre;

/// Read from their declarations, so that a new key is covered from the start.
std::vector<std::string> everyKey() {
    const std::string source = readFile(VORTANEL_SOURCE_DIR "/Classes/app/Keys.h");
    // Matches only names in quotes, and the group leaves the quotes out.
    const std::regex quotedName("\"(UD_[\\w#]+|saveTime)\"");
    std::vector<std::string> names;
    for (std::sregex_iterator match(source.begin(), source.end(), quotedName), end; match != end; ++match) {
        std::string name = match->str(1);
        // Two characters from the first # give way to a number, so a name ending in ## yields
        // sixteen names ending in 01 to 16. The number is also two characters wide, so each pass
        // overwrites the one before it in place.
        const std::size_t digits = name.find('#');
        if (digits == std::string::npos)
            names.push_back(name);
        else
            for (int number = 1; number <= 16; ++number)
                names.push_back(name.replace(digits, 2, fmt::format("{:02}", number)));
    }
    return names;
}

// The pattern asks for a word boundary only in front, so it would also match a word such as
// "information". The length limit keeps long prose from failing for that, while short labels are
// held to it.
void expectSaneNumbers(const Player& game) {
    const std::regex notANumber("\\b(nan|inf)");
    for (const NodeInfo& node : game.nodes())
        EXPECT_FALSE(node.kind == NodeInfo::Kind::Text && std::regex_search(node.name, notANumber) &&
                     node.name.size() < 60)
            << node.name;
    // Null when another scene is up, and then there is no gold to look at.
    if (const GameScene* battle = game.scene<GameScene>()) {
        EXPECT_TRUE(std::isfinite(battle->gold) && battle->gold >= 0) << battle->gold;
    }
}

TEST(EditedSave, PlaysOnWhateverItHolds) {
    using Int = std::int64_t;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const std::vector<engine::StoredValue> absurdities{INT64_MAX,      INT64_MIN,
                                                       Int{INT32_MAX}, Int{-1},
                                                       Int{0},         Int{1},
                                                       Int{2},         Int{13},
                                                       Int{70},        -1e30f,
                                                       FLT_MAX,        NAN,
                                                       -1e300,         DBL_MAX,
                                                       infinity,       "nan",
                                                       "inf",          "-5",
                                                       "1e308",        "1e999",
                                                       "%s%n\xff",     std::string(100'000, '9')};
    const auto names = everyKey();
    // Guards the pattern above: if it stopped matching, the rounds would edit next to nothing and
    // still pass.
    ASSERT_GT(names.size(), 100u);

    // Each value under every key at once, and then mixtures.
    for (std::uint32_t round = 0; round < absurdities.size() + 40; ++round) {
        // The 22 values give rounds 0 to 21, each with one value throughout, and rounds 22 to 61
        // draw a value for each key. The dice are seeded with the round, so the number in a
        // failure's trace is enough to repeat it.
        SCOPED_TRACE(round);
        Player game;
        std::mt19937 dice(round);
        for (const std::string& name : names)
            store().setRaw(std::string_view(name),
                           absurdities[round < absurdities.size() ? round : dice() % absurdities.size()]);
        game.launch();
        game.wait(8);
        EXPECT_NO_THROW(checkWayOn(game));
        game.wait(20);
        game.pressAny({"gold_chokinBtn.png"});
        expectSaneNumbers(game);
    }
}

/// While it lives a folder and its files cannot be written, even by root.
class ReadOnly {
public:
    // The permissions are changed before held_ is engaged, and the destructor goes the other way
    // round, so that neither change is made while held_ is in force.
    explicit ReadOnly(fs::path folder) : folder_(std::move(folder)) {
        change(fs::perm_options::remove);
        held_.emplace();
    }
    ~ReadOnly() {
        held_.reset();
        change(fs::perm_options::add);
    }

private:
    void change(fs::perm_options how) const {
        // Without the folder's own write bit no entry can be added, renamed or removed; the files'
        // bits guard their contents. Only direct entries are reached, not those of subfolders.
        fs::permissions(folder_, fs::perms::owner_write, how);
        for (const auto& file : fs::directory_iterator(folder_))
            fs::permissions(file, fs::perms::owner_write, how);
    }

    fs::path folder_;
    std::optional<HeldToPermissions> held_;
};

TEST(UnopenableSave, StopsTheStartWhenItCannotBeSetAsideAndNamesTheFile) {
    for (const char* name : {"save.db", "backup.db"}) {
        SCOPED_TRACE(name);
        const engine::TemporaryFolder folder;
        // A directory under the file's name cannot be opened as a database, and the read-only
        // parent keeps it from being renamed out of the way.
        fs::create_directory(folder.path() / name);
        // Declared after the folder and so destroyed before it, which makes the folder writable
        // again in time for its removal.
        const ReadOnly fixed(folder.path());
        EXPECT_THAT([&] { const engine::Store save(folder.path()); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::MatchesRegex("cannot open the save \\(" + (folder.path() / name).string() +
                                              ": .*\\), nor set it aside \\(.*\\)")));
    }
}

struct UnwritableSave : testing::Test {
    // The store is closed when the constructor ends, so the save is complete on disk before a test
    // puts anything in its way.
    UnwritableSave() {
        engine::Store save(folder.path());
        SampleSave{.stage = 20}.writeTo(save);
    }

    /// Plays and shares a picture while `obstacle` is in the way; nothing is lost once it has gone.
    void playThrough(std::shared_ptr<void> obstacle) {
        const std::string before = readFile(folder.path() / "save.db");
        // Held in an optional so that the game can be ended midway, before the save is opened
        // again.
        std::optional<Player> game(std::in_place, Runner::Options{folder.path()});
        game->launchInto<GameScene>();
        game->wait(10);
        game->tap("cm_cameraBtn.png");
        game->wait(1);
        game->foreground(0);
        const std::string after = readFile(folder.path() / "save.db");
        // The callers hand over their only reference, so this destroys the obstacle. The file has
        // to be read before it, since from here on the game may write again.
        obstacle.reset();

        EXPECT_EQ(after, before);
        EXPECT_TRUE(game->showsText("ERROR"));
        // Exactly one notice is expected, however many writes failed.
        EXPECT_THAT(store().takeNotices(), ElementsAre(SaveNotice::WriteFailed));
        const int kills = game->get(keys::killMonster);
        EXPECT_GT(kills, 0);
        // With the game gone, the count read back below can only come from the disk.
        game.reset();
        const engine::Store save(folder.path());
        EXPECT_EQ(save.get(keys::stage), 20);
        EXPECT_EQ(save.get(keys::killMonster), kills);
    }

    engine::TemporaryFolder folder;
};

TEST_F(UnwritableSave, AReadOnlyOneIsPlayedAndCatchesUpLater) {
    playThrough(std::make_shared<ReadOnly>(folder.path()));
}

TEST_F(UnwritableSave, OneOnAFullDiskIsPlayedAndCatchesUpLater) {
    playThrough(std::make_shared<FullDisk>());
}

} // namespace
} // namespace vortanel::test
