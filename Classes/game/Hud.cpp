/*
 * Builds the main scene's stage bar, tab strip and menu back, and answers some of their buttons.
 * The builders keep the nodes they make in scene members that later calls move or restyle, so
 * addTopBar has to create the escape menu before showEscapeButton can place it, and addTabBar
 * fills its tabs before styling them. The stored tutorialMenu value gates the menu: while it is 0
 * the back and its button are transparent and a press on the button does nothing.
 */
#include "Classes/common/Layers.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/Stages.h"

namespace vortanel {

void GameScene::addTopBar() {
    const auto bar = Sprite::create("cm_infoBack.png");
    add(bar, {winWidth / 2, winHeight - bar->height() / 2}, 90)->setOpacity(200);
    const auto addLine = [&](std::string_view text, float drop) {
        auto label = Label::create(text, {fonts::regular, 0.75f * u, engine::white, anchor::left});
        label->setOpacity(170);
        // Half the label's height comes off as well, so drop measures, in u, from the bar's top to
        // the label's top edge.
        return bar->add(label, {0.6f * u, bar->height() - label->height() / 2 - drop * u});
    };
    stageTitleLabel = addLine("NEWYORK / STAGE 01/04", 0.6f);
    setWaveLabel(addLine("WAVE 01/10", 1.8f));

    const auto pause = Menu::create("info_pause_btn.png", call(&GameScene::onPauseBtnPressed));
    bar->add(pause, Vec2{winWidth, bar->height() - 0.2f * u} - pause->size().center())->setOpacity(210);

    setEscapeBtnMenu(
        Menu::create("info_escape_btn2.png", "info_escape_btn2On.png", call(&GameScene::onEscapeBtnPressed)));
    add(EscapeBtnMenu, {}, 100)->setOpacity(210);
    showEscapeButton(false);
}

void GameScene::showEscapeButton(bool shown) {
    // The button is moved rather than hidden: 14u above the bottom edge when shown, 13.5u below it
    // when not.
    EscapeBtnMenu->setPosition({winWidth / 2, (shown ? 14 : -13.5f) * u});
}

void GameScene::addTabBar() {
    setTabBase(Sprite::create("cm_tab.png"));
    const float barHeight = TabBase->height();
    // The strip starts out of sight: with its centre a full height below the screen's bottom, its
    // top edge is still half a height down.
    add(TabBase, {winWidth / 2, -barHeight}, 90);
    TabBase->add(Sprite::create("cm_tab2.png"), {winWidth / 2, -barHeight / 2});
    TabBase->add(Menu::create("cm_tab.png"), {winWidth / 2, barHeight / 2});

    const auto addCaption = [&](const LocalizedText& text, float fontSize, float x) {
        const auto label = Label::create(Localize::localize(text), {fonts::bold, fontSize});
        return TabBase->add(label, {x, label->height() / 2 + 12}, 1);
    };
    // Entry i gives tabs[i] its caption and handler, so this order is the order on screen, and
    // tabs may not hold more than these four.
    const std::pair<LocalizedText, Step> entries[] = {
        {{"勇士", "BRAVE", "勇者"}, &GameScene::onHeroTabPressed},
        {{"伙伴", "PARTY", "仲間"}, &GameScene::onPartyTabPressed},
        {{"强化", "BOOST", "強化"}, &GameScene::onBoostTabPressed},
        {{"商店", "SHOP", "ショップ"}, &GameScene::onShopTabPressed}};
    const Size tabSize = engine::pictureSize("cm_tab_braveOn.png");
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // The row starts u from the left; the third tab, i = 2, begins two tab widths after that.
        const Vec2 position = tabSize.center() + Vec2{u + static_cast<float>(i) * tabSize.width, 0};
        tabs[i] = {TabBase->add(Sprite::create("cm_tab_braveOn.png"), position),
                   addCaption(entries[i].first, 0.9f * u, position.x)};
        TabBase->add(Menu::create("cm_tab_btn.png", call(entries[i].second)), position, 1);
    }

    const auto close = Menu::create("cm_tab_closeOn.png", call(&GameScene::onCloseBtnPressed));
    TabBase->add(close, {winWidth - close->width() / 2 - u, tabSize.height / 2}, 1);
    CloseBtnLabel = addCaption({"关闭", "CLOSE", "閉じる"}, 18, close->position().x);

    SState = SceneState::Hero;
    styleTabs(0.01f);
}

void GameScene::addMenuBack() {
    menuBack = Sprite::create("cm_menuBack.png");
    const float top = menuBack->height();
    // The back's top edge shows 0.5 - 0.403 = 0.097 of its height above the screen's bottom: 97
    // for a back 1000 high. At 89 it lies under the two bars, which are at 90.
    add(menuBack, {winWidth / 2, -0.403f * top}, 89)->setOpacity(216);
    menuBtn = Menu::create("cm_menuBtn.png", "cm_menuBtnOn.png", call(&GameScene::onMenuBtnPressed));
    menuBack->add(menuBtn, {menuBtn->width() / 2, top - 0.87f * menuBtn->height()});
    if (store().get(keys::tutorialMenu) == 0) {
        menuBack->setOpacity(0);
        menuBtn->setOpacity(0);
    }

    const auto wells = Sprite::create("cm_coinBase.png");
    menuBack->add(wells, {wells->width() / 2 + 4.5f * u, top - 4 * u});
    // Anchored on the right, a balance grows leftwards from x as it gains digits.
    const auto addBalance = [&](float x) {
        auto label = Label::create("", {fonts::bold, 0.85f * u, engine::white, anchor::right});
        label->fitWithin(4.1f * u);
        return menuBack->add(label, {x * u, wells->position().y + 0.4f * u});
    };
    goldLabel = addBalance(10.5f);
    diaLabel = addBalance(17.3f);
    orbLabel = addBalance(23.8f);

    const auto addTool = [&](const Ref<Menu>& tool, float fromRight) {
        // Taking off half the width makes fromRight the gap, in u, between the tool's right edge
        // and the screen's.
        menuBack->add(tool, {winWidth - tool->width() / 2 - fromRight * u, 0.933f * top}, layer::menuTools);
    };
    if (winHeight > shortScreenHeight)
        addTool(Menu::create("cm_cameraBtn.png", call(&GameScene::onCameraBtnPressed)), 3.6f);
    addTool(Menu::create("cm_settingBtn.png", "cm_settingBtnOn.png", call(&GameScene::onSettingBtnPressed)),
            0.2f);

    // A full sheet tall, centred 1.35 sheets up the back, it begins just under the back's top and covers the
    // stage above the menu, however high the menu has risen.
    constexpr float menuTapFieldY = 1.35f * designSize.height;
    menuTapField = menuBack->add(createTapField(call(&GameScene::onStageTapAboveMenu)),
                                 {winWidth / 2, menuTapFieldY}, layer::menuField);
    menuTapField->setOpacity(100);
}

void GameScene::onEscapeBtnPressed() {
    // With no boss on the stage the pointer is null, and the general question and the plain alert
    // serve instead.
    const Boss* boss = bossOn(store().get(keys::stage));
    alertText = Localize::localize(boss ? boss->runAwayQuestion : runAwayFromBoss);
    if (boss && boss->refuge)
        onAlertLastEscape();
    else
        onAlertEscape();
}

void GameScene::onHeroTabPressed() {
    // This asks for exactly 1, while the menu button below accepts any value but 0.
    if (store().get(keys::tutorialMenu) == 1)
        onHeroOpen();
}

void GameScene::onCloseBtnPressed() {
    closeMenuIfOpen();
}

void GameScene::onMenuBtnPressed() {
    // Any state other than Closed counts as open, so a press then closes the menu.
    if (store().get(keys::tutorialMenu) != 0)
        MEState == MenuState::Closed ? onMenuOpen() : onMenuClose();
}

void GameScene::onSettingBtnPressed() {
    onSettingOpen();
    playSound(sounds::confirm);
}

} // namespace vortanel
