/*
 * Builds the hero panel and the party panel on the menu's back and connects their buttons to the
 * purchase and prestige handlers. Both make rows with PanelRow::create and keep them in scene
 * members, which the reloads then fill with real values. They have to run before the first reload,
 * which writes into these rows. The party panel starts one screen width to the right of the hero
 * panel.
 */
#include "Classes/game/EntryTables.h"

namespace vortanel {

void GameScene::setHeroView() {
    // The content is 6.5 rows or 790.4 points high in a window of 465.76, so the list scrolls.
    const Panel panel = Panel::create(*menuBack, {0, panelY}, panelHeight, 6.5f * rowHeight);
    setHeroLayer(panel.layer);
    const std::string heroLevel = fmt::format("Lv.{}", store().get(keys::level));
    // The row's enum value is both its index in heroRows and its place in the list, so reordering
    // the enum moves rows on screen. The button is returned so that each call can attach its
    // handler directly.
    const auto addRow = [&](HeroPanelRow row, const char* icon, const LocalizedText& title,
                            std::string_view effect, std::string_view gain = "+999.99kk DMG") {
        // The prestige row costs nothing and counts runs instead of levels, so it gets an empty
        // price and its own level text.
        const bool prestige = row == PrestigeRow;
        heroRows[row] = PanelRow::create(*panel.addBand(row), {.icon = icon,
                                                               .title = Localize::localize(title),
                                                               .hasTenButton = row == HeroRow,
                                                               .level = prestige ? "1回目" : heroLevel,
                                                               .effect = std::string(effect),
                                                               .price = prestige ? "" : "999.99AA",
                                                               .gain = std::string(gain)});
        return heroRows[row].button;
    };
    const auto levelsUp = [this](Step levelUp, Tick stream) {
        // Both member pointers are captured by copy, because the handler is called long after
        // setHeroView has returned.
        return [=, this](TouchPhase phase) { pressLevelUpButton(phase, levelUp, stream); };
    };

    addRow(HeroRow, "icon_brave_brave.png", {"勇士", "BRAVE", "勇者"}, "TAP DMG / 152.21BB DMG")
        ->setTouchHandler(levelsUp(&GameScene::onHeroLvUp, &GameScene::onHeroLvUpStream));
    Hero10Btn->setTouchHandler([this](TouchPhase phase) { pressTenButton(phase, &GameScene::onHeroLvUp); });
    addRow(LightRow, "icon_brave_lightning.png",
           {"传奇之光", "LIGHTNING OF LEGEND", "ライトニング・オブ・レジェンド"}, "TAP DMG x 1000% DMG")
        ->setTouchHandler(levelsUp(&GameScene::onLightLvUp, &GameScene::onLightLvUpStream));
    addRow(FeverRow, "icon_brave_fever.png", {"传奇之火", "FEVER OF LEGEND", "フィーバー・オブ・レジェンド"},
           "FEVER TIME 30s", "+0.2s")
        ->setTouchHandler(levelsUp(&GameScene::onFeverLvUp, &GameScene::onFeverLvUpStream));
    addRow(SwatRow, "icon_brave_swat.png", members[Swat].name, "SWAT TIME 30s", "+0.2s")
        ->setTouchHandler(levelsUp(&GameScene::onSwatLvUp, &GameScene::onSwatLvUpStream));
    // Bound directly rather than through levelsUp, so holding this button repeats nothing.
    addRow(PrestigeRow, "icon_brave_prestage.png", {"转生", "PRESTIGE", "転生"}, "BONUS DIA 11212", "LOCKED")
        ->setTouchHandler(std::bind_front(&GameScene::onPrestageBtnPressed, this));
    // With no price above it, the label can take the middle of the button.
    PreDMGNxLabel->setPosition(prestigeBtn->position());
}

void GameScene::setPartyView() {
    const Panel panel = Panel::create(*menuBack, {winWidth, panelY}, panelHeight, 15.5f * rowHeight);
    setPartyLayer(panel.layer);
    for (int member = 0; member < partySize; ++member) {
        // The band is kept besides the row itself, since placeRow moves the whole band when the
        // member is hidden or revealed.
        partyRowLayers[member] = panel.addBand(member);
        // The reference is bound to the stored element, not to a temporary, so the handlers below
        // go on the buttons that the scene keeps. Icon files count from one: member 0 uses
        // icon_party01.png.
        const PanelRow& row = partyRowNodes[member] =
            PanelRow::create(*partyRowLayers[member],
                             {.icon = fmt::format("icon_party{:02}.png", member + 1),
                              .title = Localize::localize(members[member].name),
                              .hasTenButton = true,
                              .level = fmt::format("Lv.{}", store().get(keys::partyLevel[member])),
                              .effect = member == Warrior ? "152.21BB DMG / 2.0s" : "152.21BB DMG / 1.0s",
                              .priceOffset = {-1.75f, 1.2f}});
        // Each member has its own pair of handlers in memberEntries, and binding the scene leaves
        // the touch phase as their only argument.
        row.button->setTouchHandler(std::bind_front(memberEntries[member].pressed, this));
        row.tenButton->setTouchHandler(std::bind_front(memberEntries[member].tenPressed, this));
    }
    // The first member is never covered, so covers and saved heights are shifted by one: member 3
    // uses index 2 in both arrays.
    for (int member = 1; member < partySize; ++member) {
        partyCoverLayers[member - 1] = panel.addCover(member);
        // Saved while the row still stands in its place; a reload may send it far below, and this
        // value brings it back.
        partyRowY[member - 1] = partyRowLayers[member]->position().y;
    }
}

} // namespace vortanel
