/*
 * Checks how the menu moves between its tabs, where it comes to rest and whether it leaves the
 * important buttons usable on four screen heights. Opening the boost tab lifts the menu higher
 * than the others, and reopening the menu on that tab uses a lower lift. Low screens limit both,
 * which menuBackY works out.
 */
#include "Classes/game/economy/Tabs.h"
#include "tests/game/Browsing.h"

namespace vortanel {
namespace {

using Tab = Browsing::Tab;

TEST(Tabs, EachBringsItsPanelAndTheMenuReopensOnIt) {
    Browsing game;
    GameScene& scene = game.startAt(Tab::Hero);
    const std::tuple<Tab, Ref<Layer>, const char*, float> tabs[] = {
        {Tab::Shop, scene.shopLayer, "cm_tab_shopOn.png", 175},
        {Tab::Party, scene.PartyLayer, "cm_tab_partyOn.png", 175},
        {Tab::Hero, scene.HeroLayer, "cm_tab_braveOn.png", 175},
        {Tab::Boost, scene.boostLayer, "cm_tab_boostOn.png", 500}};
    for (const auto& [tab, panel, picture, backY] : tabs) {
        game.openTab(tab);
        // Opening the tab that is already open must be silent, so the two calls make one sound.
        // The list begins with the shop because the scene starts on the hero tab and every first
        // call has to be a real switch.
        game.openTab(tab);
        EXPECT_EQ(game.take(engine::EventKind::Sound).size(), 1) << picture;
        EXPECT_TRUE(game.find(picture));
        EXPECT_EQ(panel->position().x, 0) << picture;
        EXPECT_FLOAT_EQ(scene.menuBack->position().y, backY) << picture;
    }
    game.choose("cm_tab_closeOn.png");
    game.choose("cm_menuBtn.png");
    // Lower than the 500 reached by choosing the tab, though the boost panel is still the one
    // shown.
    EXPECT_FLOAT_EQ(scene.menuBack->position().y, 380);
    EXPECT_TRUE(game.find("boost_gachaBtn.png"));
}

TEST(Tabs, AFlurryOfTapsLeavesTheClosedMenuAsItWas) {
    Browsing game;
    GameScene& scene = game.start();
    const auto layout = [&] {
        return std::tuple(scene.menuBack->position().y, scene.TabBase->position().y,
                          scene.StageBg->position().y, scene.skillBaseA->position().y, scene.skillBaseC->z());
    };
    const auto closed = layout();
    // The taps come faster than the menu moves, and their odd number leaves it open.
    for (int taps = 0; taps < 5; ++taps) {
        game.tap("cm_menuBtn.png");
        game.wait(0.1);
    }
    game.wait(0.5);
    EXPECT_EQ(scene.skillBaseC->z(), 70);
    game.tap("cm_tab_closeOn.png");
    game.wait(0.1);
    // Touches a tab while the menu is closing. The choice is remembered, but nothing may come to
    // rest away from its closed position.
    game.tap("cm_tab_boostOff.png");
    game.wait(1);
    EXPECT_EQ(scene.SState, Tab::Boost);
    EXPECT_EQ(layout(), closed);
}

TEST(Tabs, ALowScreenTakesWhatItLacksOffTheBoostTabsLift) {
    const std::tuple<float, float, float, float> screens[] = {
        // height, boost tab, boost tab on reopening, any other tab
        {800, 175, 175, 175},
        {853, 217, 217, 175},
        {960, 324, 324, 175},
        {1136, 500, 380, 175}};
    for (const auto& [height, boost, reopened, other] : screens) {
        // The lift is capped at 500 less what the screen lacks to 1136, and the cap never goes
        // below 175. At 960 it is 500 - 176 = 324, which also cuts the 380 of reopening; at 800 it
        // would be 164, so 175 applies.
        EXPECT_FLOAT_EQ(menuBackY(0.5f, 1000, height), boost) << height;
        EXPECT_FLOAT_EQ(menuBackY(0.38f, 1000, height), reopened) << height;
        EXPECT_FLOAT_EQ(menuBackY(0.175f, 1000, height), other) << height;
        // The closed position lies below the cap on every height, so it is never altered.
        EXPECT_FLOAT_EQ(menuBackY(-0.403f, 1000, height), -403) << height;
    }
}

TEST(Tabs, OnEveryScreenTheBalancesStayInSightAndTheMenuButtonWithinReach) {
    for (const int height : {800, 853, 960, 1136}) {
        Browsing game({.height = height});
        game.set(keys::chargedCoinWaiting, 600); // Its button stands near the top, as long as it waits.
        GameScene& scene = game.start();
        // The lower edge of the bar at the top; what is checked has to fit whole between it and
        // the bottom of the screen.
        const float topBar = static_cast<float>(height) - engine::pictureSize("cm_infoBack.png").height;
        const auto inSight = [&](Vec2 center, Size size) {
            return center.y - size.height / 2 >= 0 && center.y + size.height / 2 <= topBar;
        };
        const auto check = [&](const std::string& where) {
            SCOPED_TRACE(fmt::format("{} at {}", where, height));
            for (const char* picture : {"cm_menuBtn.png", "cm_settingBtn.png", "cm_coinBase.png"}) {
                const auto found = game.find(picture);
                ASSERT_TRUE(found) << picture;
                EXPECT_TRUE(inSight(found->center, found->size)) << picture;
            }
            for (const auto& label : {scene.goldLabel, scene.diaLabel, scene.orbLabel})
                EXPECT_TRUE(inSight(game.centerOf(*label), label->size()));
            // The panel clips what it holds, the gacha machine among it.
            EXPECT_LE(game.centerOf(*scene.boostLayer).y + scene.boostLayer->height() / 2, topBar);

            // The tap goes to the place where the button is seen, so anything lying over it would
            // take the touch. The menu must close and the waiting coin button must not be claimed
            // instead.
            game.tap(game.find("cm_menuBtn.png")->center);
            EXPECT_EQ(scene.MEState, GameScene::MenuState::Closed);
            EXPECT_FALSE(scene.chargedCoinBtn->isRemoved());
        };
        // The check closes the menu, and openTab opens it again for the next round. The boost tab
        // has to be last, as the reopening after the loop depends on it.
        for (const Tab tab : {Tab::Hero, Tab::Party, Tab::Shop, Tab::Boost}) {
            game.openTab(tab);
            check(fmt::format("tab {}", static_cast<int>(tab)));
        }
        game.choose("cm_menuBtn.png");
        check("reopened on the boost tab");
    }
}

} // namespace
} // namespace vortanel
