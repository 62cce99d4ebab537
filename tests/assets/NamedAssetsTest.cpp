/*
 * Collects the asset names that the game's sources mention and checks that what was built can
 * supply them. Names come from string literals found by pattern, from families that are put
 * together from numbers, and from the tables of members, zombies and bosses. They are looked up
 * through the engine's assets while a launched game is running, and the fixture fails a test if
 * that game has anything missing at the end.
 */
#include "Classes/game/Members.h"
#include "Classes/game/Stages.h"
#include "Classes/game/economy/Boosts.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/render/ParticleDefinition.h"
#include "engine/text/Font.h"
#include "tests/support/FileText.h"
#include "tools/driver/Runner.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

namespace vortanel {
namespace {

namespace fs = std::filesystem;
using engine::assets;
using Names = std::set<std::string>;

/// The string literals of the game's sources that match a pattern.
Names literalsLike(const std::string& pattern) {
    // The quotes belong to the pattern, so a literal has to match from end to end: \w+\.png finds
    // "a.png" but not "images/a.png".
    const std::regex literal('"' + pattern + '"');
    Names names;
    for (const auto& file : fs::recursive_directory_iterator(VORTANEL_SOURCE_DIR "/Classes")) {
        const std::string source = file.is_regular_file() ? test::readFile(file) : "";
        // The match is taken whole, whatever groups the pattern has, and loses its two quotes.
        for (std::sregex_iterator found(source.begin(), source.end(), literal), end; found != end; ++found)
            names.insert(found->str().substr(1, found->length() - 2));
    }
    // Without this, a pattern that matches nothing would give the tests an empty loop, and they
    // would pass unchecked.
    EXPECT_FALSE(names.empty()) << pattern;
    return names;
}

/// With the families whose names the game puts together.
Names namedPictures() {
    Names names = literalsLike(R"(\w+\.png)");
    names.erase("screenshot.png"); // The game writes this one.
    // Numbers start at 1 and are padded to two digits, so the events run from event01_icon.png to
    // event13_icon.png. A new member of a family with a literal count needs that count raised
    // here.
    for (const auto& [family, count] : {std::pair{"icon_party{:02}.png", partySize},
                                        {"icon_boost{:02}.png", boostCount},
                                        {"event{:02}_icon.png", 13},
                                        {"setting_rcApp{:02}.png", 4}})
        for (int number = 1; number <= count; ++number)
            names.insert(fmt::format(fmt::runtime(family), number));
    for (const char* tab : {"brave", "party", "boost", "shop"})
        names.insert({fmt::format("cm_tab_{}On.png", tab), fmt::format("cm_tab_{}Off.png", tab)});
    return names;
}

// A picture that does not decode falls back to a default image, so the failure is reported by name
// and the test goes on to the next.
void expectDecodes(const engine::Picture& picture) {
    EXPECT_GT(picture.decode().value_or(engine::Image{}).width, 0) << picture.name();
}

void expectPlays(std::string_view set, std::string_view animation) {
    EXPECT_TRUE(assets().animations(set).find(animation)) << animation << " in " << set;
}

void expectFights(std::string_view set, std::string_view monster) {
    for (const char* motion : {"stance", "damage", "dead"})
        expectPlays(set, fmt::format("{}/{}", monster, motion));
}

// The check in the destructor runs after the test's body, and so covers the launch as well as what
// the body asked for.
struct NamedAssets : testing::Test {
    NamedAssets() { game.launch(); }
    ~NamedAssets() override { EXPECT_THAT(game.missing(), testing::IsEmpty()); }

    Runner game;
};

TEST_F(NamedAssets, EveryPictureParticleFileAndFontLoadsAndDecodes) {
    for (const auto& name : namedPictures())
        expectDecodes(assets().picture(name));
    for (const auto& name : literalsLike(R"(\w+\.plist)"))
        for (const auto& emitter : assets().particles(name).emitters)
            expectDecodes(*emitter.texture);
    // A font's picture shares its stem: fonts/fontBlur_Bold.fnt goes with fontBlur_Bold.png.
    for (const auto& name : literalsLike(R"(fonts/\w+\.fnt)")) {
        EXPECT_TRUE(assets().font(name).has('0')) << name;
        expectDecodes(assets().picture(fs::path(name).stem().string() + ".png"));
    }
}

// The sound tests decode every file that was built.
TEST_F(NamedAssets, EverySoundIsBuilt) {
    for (const auto& name : literalsLike(R"(\w+\.(mp3|wav))"))
        EXPECT_TRUE(engine::files().find("sounds/" + name)) << name;
}

TEST_F(NamedAssets, EveryAnimationIsInASetWhoseSheetsDecode) {
    Names built;
    for (const auto& rig : fs::directory_iterator(VORTANEL_SOURCE_DIR "/assets/rigs")) {
        if (rig.path().extension() != ".rig")
            continue;
        const auto& library = assets().animations(rig.path().stem().string());
        std::ranges::for_each(library.sheets, expectDecodes);
        for (const auto& clip : library.clips)
            built.insert(clip.name);
    }
    // No dot can match, so paths such as "fonts/name.fnt" are left out. The name may be in
    // whichever set: the sources do not say here which one they play it from.
    for (const auto& name : literalsLike(R"([a-z]\w*/\w+)"))
        EXPECT_TRUE(built.contains(name)) << name;
}

TEST_F(NamedAssets, EveryFighterHasItsAnimationsInItsOwnSet) {
    for (const MemberInfo& member : members)
        expectPlays(member.set, member.stance);
    for (int stage = 1; stage <= firstEndlessStage; ++stage) {
        const ZombieKinds& kinds = bandOf(stage).zombies;
        // `first` and `count` make a half-open range: 3 and 2 give the prefix followed by 03 and
        // 04.
        for (unsigned kind = kinds.first; kind < kinds.first + kinds.count; ++kind)
            expectFights(kinds.set, fmt::format("{}{:02}", kinds.prefix, kind));
        // Waves for which bossOf gives null are passed over. Bosses are looked up in the one boss
        // set, not in the set of the stage's zombies.
        for (int wave = 1; wave <= wavesInStage; ++wave)
            if (const Boss* boss = bossOf(stage, wave)) {
                expectFights(bossSet, boss->animation);
                if (boss->secondForm)
                    expectFights(bossSet, boss->secondForm->animation);
            }
    }
    expectFights(bossSet, "zombie_bossLast02");
}

} // namespace
} // namespace vortanel
