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
        game.openTab(tab);
        EXPECT_EQ(game.take(engine::EventKind::Sound).size(), 1) << picture;
        EXPECT_TRUE(game.find(picture));
        EXPECT_EQ(panel->position().x, 0) << picture;
        EXPECT_FLOAT_EQ(scene.menuBack->position().y, backY) << picture;
    }
    game.choose("cm_tab_closeOn.png");
    game.choose("cm_menuBtn.png");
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
    for (int taps = 0; taps < 5; ++taps) {
        game.tap("cm_menuBtn.png");
        game.wait(0.1);
    }
    game.wait(0.5);
    EXPECT_EQ(scene.skillBaseC->z(), 70);
    game.tap("cm_tab_closeOn.png");
    game.wait(0.1);
    game.tap("cm_tab_boostOff.png");
    game.wait(1);
    EXPECT_EQ(scene.SState, Tab::Boost);
    EXPECT_EQ(layout(), closed);
}

} // namespace
} // namespace vortanel
