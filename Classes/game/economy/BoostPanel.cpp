/*
 * Builds the boost panel, with the gacha machine and a summary of the totals above one row per
 * item, and refreshes its figures from the saved levels. setBoostView creates the labels, buttons
 * and layers and keeps them in members. onBoostViewReload then writes into them, so it can run
 * only after the view is built. A reload also stores the percentages and effects in the scene, so
 * it does more than redraw: a changed level has no influence on those members until the next
 * reload.
 */
#include "Classes/game/EntryTables.h"
#include "engine/scene/ClippingNode.h"

#include <fmt/printf.h>

namespace vortanel {
namespace {

constexpr float boostPanelHeight = 908.8f;
/// The gacha and the summary, above the first row.
constexpr float headerHeight = 29.5f * u;

// Gives three lines with one decimal each, in the order of the titles in a summary column: 12, 0
// and 5.5 become +12.0%, +0.0% and +5.5%.
std::string threePercentages(double first, double second, double third) {
    return fmt::format("+{:.1f}%\n+{:.1f}%\n+{:.1f}%", first, second, third);
}

} // namespace

void GameScene::setBoostView() {
    const Panel panel =
        Panel::create(*menuBack, {2 * winWidth, boostPanelY}, boostPanelHeight, 21.5f * rowHeight);
    boostLayer = panel.layer;
    addGachaMachine(*panel.content);
    addBoostSummary(*panel.content);
    for (int item = 0; item < boostCount; ++item) {
        boostRowLayers[item] = panel.addBand(item, headerHeight);
        boostRowNodes[item] = PanelRow::create(
            *boostRowLayers[item], {.icon = boostIcon(item),
                                    .title = Localize::localize(boostItems[item].name),
                                    .level = fmt::format("Lv.{}", store().get(keys::boostLevel[item])),
                                    .effect = std::string(boostItems[item].firstEffectText),
                                    .iconScale = 4.f / 11,
                                    .effectSize = 14,
                                    .levelRise = item == 0 ? 1.5f : 1.4f,
                                    .priceOffset = {-0.5f, 1.25f}});
        boostBuyBtns[item] = boostRowNodes[item].button;
        boostBuyBtns[item]->setTapHandler(call(boostEntries[item]));
        // Recorded once, before any reload places the row. Each reload passes this same height to
        // placeRow, for the row and its cover alike.
        boostRowY[item] = boostRowLayers[item]->position().y;
    }
    // The covers have a loop of their own, so they are all added after the last row.
    for (int item = 0; item < boostCount; ++item)
        boostCoverLayers[item] = panel.addCover(item, headerHeight);
}

void GameScene::addGachaMachine(Node& content) {
    const float top = content.height();
    gachaMachinePlayer =
        content.add(AnimationPlayer::create("gachaMachine"), {winWidth / 2, top - 150 - 9.6f * u});
    gachaMachinePlayer->playForever("gachaMachine/stance");
    gachaMachinePlayer->stop();
    const auto button = content.add(Menu::create("boost_gachaBtn.png", call(&GameScene::onGachaBtnPressed)),
                                    {winWidth / 2, top - 20 * u});

    // The mask gives the shape through which the ball can be seen; as a child of the clipping
    // node, the ball is cut off outside it.
    const auto mask = Sprite::create("gachaBall_mask.png");
    const auto chute = content.add(engine::ClippingNode::create(mask),
                                   mask->size().center() + Vec2{0, button->position().y});
    gachaBall = chute->add(Sprite::create("gachaBall_red.png"));
    hideGachaBall(0.5f);
}

void GameScene::addBoostSummary(Node& content) {
    const float top = content.height() - 24.5f * u, middle = winWidth / 2;
    // The two lines lie 23.5 and 29.5 units below the top of the content and frame the summary.
    // The lower one is exactly where the header ends, so it follows headerHeight.
    for (const float y : {top + u, content.height() - headerHeight})
        addLine(content, {u, y}, {winWidth, y});
    addLine(content, {middle, top}, {middle, top - 4 * u});

    // Titles are aligned to the left and values to the right. Both labels start at the same height
    // with the same font size and line height, which keeps each value level with its title.
    const auto addColumn = [&](float left, const LocalizedText& titles) {
        content.add(Label::create(Localize::localize(titles),
                                  {fontPath, 18, engine::black, anchor::topLeft, Align::Left, 32}),
                    {left + u, top});
        // These figures only fill the label until the first reload replaces them.
        return content.add(Label::create("+2450%\n+1450%\n+1450%",
                                         {fontPath, 18, colors::plum, anchor::topRight, Align::Right, 32}),
                           {left + middle - u, top});
    };
    boostSummaryLeft = addColumn(0, {"勇士的DMG\n伙伴的DMG\n金币", "BRAVE DMG\nPARTY DMG\nDROP GOLD",
                                     "勇者のDMG\n仲間のDMG\nドロップゴールド"});
    boostSummaryRight = addColumn(middle, {"CRT率\nCRT DMG\n转生钻石", "CRT CHANCE\nCRT DMG\nPRESTIGE DIA",
                                           "CRT率\nCRT DMG\n転生ダイア"});
}

void GameScene::onBoostViewReload() {
    BoostLevels levels;
    for (int item = 0; item < boostCount; ++item) {
        levels[item] = store().get(keys::boostLevel[item]);
        // Besides drawing the row, this updates boostEffect for the item, so it has to run for
        // hidden rows as well.
        reloadBoostRow(item, levels[item]);
    }
    // Needs the levels of all items, as one total can draw on several of them; hence it comes
    // after the loop.
    const BoostTotals totals = boostTotals(levels);
    braveDmgPercent = totals.braveDamage;
    partyDmgPercent = totals.partyDamage;
    dropGoldPercent = totals.dropGold;
    crtChancePercent = totals.criticalChance;
    crtDmgPercent = totals.criticalDamage;
    prestigeDiaPercent = totals.prestigeDia;
    boostSummaryLeft->setText(threePercentages(braveDmgPercent, partyDmgPercent, dropGoldPercent));
    boostSummaryRight->setText(threePercentages(crtChancePercent, crtDmgPercent, prestigeDiaPercent));
}

void GameScene::reloadBoostRow(int item, int level) {
    const PanelRow& row = boostRowNodes[item];
    const auto [firstStep, secondStep] = boostItems[item].steps;
    // An item not won yet reads as at level 1 in its hidden row, and counts for nothing.
    const int shown = std::max(level, 1);
    // At level 0 an item with steps 15.5 and 2 still reads +15.5% and +2.0%, while boostEffect
    // keeps 0 for both.
    const double first = boostValue(firstStep, shown), second = boostValue(secondStep, shown);
    boostEffect[item] = level > 0 ? std::array{first, second} : std::array{0., 0.};
    row.level->setText(fmt::format("Lv.{}", level));
    // Both values are always passed. The text of an item with one effect has a single placeholder
    // and leaves the second value unused.
    row.effect->setText(fmt::sprintf(Localize::localize(boostItems[item].effectText), first, second));
    // Long texts are narrowed to nine tenths of their width, with their height unchanged. The
    // first item is exempt.
    if (item > 0 && row.effect->width() >= 310)
        row.effect->setScale({0.9f, 1});
    // The second figure appears only if the item has a second effect. The gain is what one more
    // level adds, so for most purposes it equals the step itself.
    row.gain->setText(fmt::sprintf(secondStep > 0 ? "+%.1f%%, +%.1f%%" : "+%.1f%%",
                                   (first + firstStep) - first, (second + secondStep) - second));

    const double price = boostPrice(item, level);
    row.price->setText(shortText(price));
    // A balance equal to the price is enough. This only picks the pictures; the tap handler stays
    // attached in both cases.
    if (store().get(keys::dia) >= price)
        boostBuyBtns[item]->setPictures("cm_btn_dia.png", "cm_btn_diaOn.png");
    else
        boostBuyBtns[item]->setPictures("cm_btn_dia_no.png");
    // The two conditions exclude each other, so a row and its cover are never both marked as
    // shown: level 0 gives the cover, level 1 and up the row.
    placeRow(*boostRowLayers[item], boostRowY[item], level > 0);
    placeRow(*boostCoverLayers[item], boostRowY[item], level == 0);
}

} // namespace vortanel
