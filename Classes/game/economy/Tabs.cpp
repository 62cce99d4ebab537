#include "Classes/game/economy/Tabs.h"

#include "Classes/game/GameScene.h"

namespace vortanel {
namespace {

/// The menu's back rests at these shares of its own height.
constexpr float closedRise = -0.403f, openRise = 0.175f, boostRise = 0.5f, reopenedBoostRise = 0.38f;

Vec2 restOf(const Node& menuBack, float rise) {
    return {menuBack.width() / 2, menuBackY(rise, menuBack.height(), director().winSize().height)};
}

int indexOf(GameScene::SceneState tab) {
    return static_cast<int>(tab) - 1;
}

} // namespace

// A lower screen takes what it lacks off the boost tab's lift, down to the other tabs' lift, so that the
// balances keep the place below the screen's top that they have on a full screen: under the top bar and clear
// of the offline gold.
float menuBackY(float rise, float backHeight, float screenHeight) {
    const float shortfall = designSize.height - screenHeight;
    const float highest = std::max(openRise * backHeight, boostRise * backHeight - shortfall);
    return std::min(rise * backHeight, highest);
}

void GameScene::onHeroOpen() {
    reloadEconomy();
    selectTab(SceneState::Hero);
}

void GameScene::onPartyOpen() {
    reloadEconomy();
    selectTab(SceneState::Party);
}

void GameScene::onBoostOpen() {
    onBoostViewReload();
    selectTab(SceneState::Boost);
}

void GameScene::selectTab(SceneState tab) {
    cancel(tag::heldButton);
    if (std::exchange(SState, tab) == tab)
        return;
    playSound(sounds::confirm);
    styleTabs(0.2f);
    if (MEState == MenuState::Open) // The tabs can still be hit while the menu is sliding shut.
        menuBack->run({act::moveTo(0.4f, restOf(*menuBack, tab == SceneState::Boost ? boostRise : openRise),
                                   ease::expoOut())});
    float x = -static_cast<float>(indexOf(tab)) * winWidth;
    for (const auto& panel : {HeroLayer, PartyLayer, boostLayer, shopLayer}) {
        panel->run({act::moveTo(0.4f, {x, panel->position().y}, ease::expoOut())});
        x += winWidth;
    }
}

void GameScene::styleTabs(float seconds) {
    static constexpr const char* names[] = {"brave", "party", "boost", "shop"};
    for (int i = 0; i < std::ssize(tabs); ++i) {
        const bool selected = i == indexOf(SState);
        tabs[i].image->setPicture(fmt::format("cm_tab_{}{}.png", names[i], selected ? "On" : "Off"));
        tabs[i].image->setOpacity(selected ? 255 : 178);
        tabs[i].image->run(
            {selected ? act::scaleTo(seconds, 1.2f, ease::expoOut()) : act::scaleTo(seconds, 1)});
        tabs[i].label->setOpacity(selected ? 255 : 102);
    }
}

void GameScene::onMenuOpen() {
    MEState = MenuState::Open;
    playSound(sounds::confirm);
    reloadEconomy();
    slideMenu();
    liftStage(ease::backOut());
}

void GameScene::onMenuClose() {
    MEState = MenuState::Closed;
    playSound(sounds::cancel);
    slideMenu();
    liftStage(ease::backIn());
}

void GameScene::closeMenuIfOpen() {
    if (MEState == MenuState::Open)
        onMenuClose();
}

// Moves the tab bar, the menu's back and the skill buttons to their places for the menu's state.
void GameScene::slideMenu() {
    const bool open = MEState == MenuState::Open;
    const std::array bases{skillBaseA, skillBaseB, skillBaseC};
    for (int skill = 0; skill < std::ssize(bases); ++skill) {
        bases[skill]->cancelAll();
        bases[skill]->run({act::wait(0.05f * static_cast<float>(open ? skill : 2 - skill)),
                           open ? act::moveTo(0.3f, skillPosition(skill, 2), ease::expoOut())
                                : act::moveTo(0.4f, skillPosition(skill, 8), ease::backOut())});
    }
    const auto stack = [=, this](int skillZ, int escapeZ) {
        for (const auto& base : bases)
            base->setZ(skillZ);
        EscapeBtnMenu->setZ(escapeZ);
    };

    cancel(tag::menuSlide);
    if (open) {
        TabBase->run(
            {act::moveTo(0.35f, {winWidth / 2, TabBase->height() / 2 + bannerOffset}, ease::expoOut())});
        menuBack->run(
            {act::moveTo(0.3f, restOf(*menuBack, SState == SceneState::Boost ? reopenedBoostRise : openRise),
                         ease::backOut())});
        stack(70, 1);
    } else {
        TabBase->run({act::moveTo(0.3f, {winWidth / 2, -TabBase->height()}, ease::expoIn())});
        menuBack->run({act::moveTo(0.3f, restOf(*menuBack, closedRise), ease::backIn())});
        after(
            0.4f, [=] { stack(100, 100); }, tag::menuSlide);
    }
}

} // namespace vortanel
