/*
 * Refreshes the menu's rows from the saved levels and the formulas. Along the way it sets values
 * kept by the scene, such as tap damage, party damage, skill durations and the pending prestige
 * reward, so a reload is more than a redraw and has to follow each change of level.
 * onPartyViewReload does the whole work and finishes with the buttons, while onPartyBtnImgReload
 * is the lighter path for when only the gold has changed.
 */
#include "Classes/game/GameScene.h"
#include "Classes/game/economy/Formulas.h"

#include <fmt/printf.h>

#include <cmath>

namespace vortanel {
namespace {

std::string levelText(int level) {
    return fmt::format("Lv.{}", level);
}

// Replaces price and gain too, as there is no next level to offer.
void showAtLastLevel(const PanelRow& row, float seconds) {
    row.level->setText("Lv.MAX");
    row.effect->setText(fmt::format("TIME:{:.1f}s", seconds));
    row.price->setText("Lv.MAX");
    row.gain->setText("--");
}

// done counts finished prestiges and the text names the coming one: 0 reads "1st Time" and 1 reads
// "2nd Time".
std::string prestigeCountText(int done) {
    const char* ordinal = done == 1 ? "%dnd Time" : done == 2 ? "%drd Time" : "%dst Time";
    return fmt::sprintf(Localize::localize(ordinal, ordinal, "%d回目"), done + 1);
}

} // namespace

void GameScene::reloadEconomy() {
    onBoostViewReload();
    onPartyViewReload();
}

void GameScene::onPartyViewReload() {
    reloadHeroRows();
    reloadPrestigeRow();
    for (int member = 0; member < partySize; ++member)
        reloadMemberRow(member);
    // Kept for last, after texts and positions; it reads levels and gold afresh and needs nothing
    // from the rows.
    showAffordability();
}

void GameScene::reloadHeroRows() {
    const auto show = [this](HeroPanelRow index, int level, double price, const std::string& effect,
                             const std::string& gain) {
        const PanelRow& row = heroRows[index];
        row.level->setText(levelText(level));
        // Rounded down before it is shortened, so the row never shows more than the price.
        row.price->setText(shortText(std::floor(price)));
        row.effect->setText(effect);
        row.gain->setText(gain);
    };
    // effect is a printf format that receives the seconds, so a literal percent sign in it is
    // doubled. The seconds are returned at the last level too, since the caller stores them as the
    // skill's duration.
    const auto showTimedSkill = [&](HeroPanelRow index, int level, double step, const char* effect) {
        const float seconds = timedSkillSeconds(level, step);
        if (level < lastTimedSkillLevel)
            show(index, level, timedSkillPrice(level), fmt::sprintf(effect, seconds),
                 fmt::format("+ {:.1f}s", step));
        else
            showAtLastLevel(heroRows[index], seconds);
        return seconds;
    };

    const int level = store().get(keys::level), lightningLevel = store().get(keys::lightningLevel);
    // Stored first, because both the effect text and the gain below are derived from it.
    tapDamage = heroDamage(level, braveDmgPercent);
    show(HeroRow, level, heroPrice(level), fmt::format("TAP DMG / {} DMG", shortText(tapDamage)),
         fmt::format("+{} DMG", shortText(heroDamageGain(tapDamage))));
    lightningPercent = lightningDamagePercent(lightningLevel);
    show(LightRow, lightningLevel, lightningPrice(lightningLevel),
         fmt::format("TAP DMG x {:.0f}% DMG", lightningPercent),
         fmt::format("+ {:.0f}%", lightningPercentStep));
    feverDuration =
        showTimedSkill(FeverRow, store().get(keys::feverLevel), feverSecondsStep, "FEVER TIME %.1fs");
    swatDuration = showTimedSkill(SwatRow, store().get(keys::swatLevel), swatSecondsStep,
                                  "TIME %.1fs (TAP DMG x 500%% / 1s)");
}

void GameScene::reloadPrestigeRow() {
    if (const int level = store().get(keys::level); level < prestigeLevel) {
        PreLvLabel->setText(
            Localize::localize("勇士的等级达到100以上可转生", "LOCKED", "勇者レベル100到達後に使用可能"));
        PreDMGLabel->setText(Localize::localize("钻石 0 / 宝珠 0", "DIA 0 / ORB 0", "ダイヤ 0 / オーブ 0"));
        prestigeBtn->setPictures("cm_btn_none_no.png");
    } else {
        // Gathers the saved levels in member order, as prestigeReward picks out the summoner by
        // index.
        std::array<int, partySize> levels;
        for (int member = 0; member < partySize; ++member)
            levels[member] = store().get(keys::partyLevel[member]);
        const PrestigeReward reward =
            prestigeReward(level, store().get(keys::stage), levels, prestigeDiaPercent);
        // The amounts before any route bonus; onRouteBtnPressed raises these same members
        // afterwards.
        prestigeLevelDia = reward.levelDia, prestigePartyDia = reward.partyDia, prestigeOrb = reward.orb;

        PreLvLabel->setText(prestigeCountText(store().get(keys::prestageTimes)));
        PreDMGLabel->setText(fmt::sprintf(
            Localize::localize("钻石 %.0f / 宝珠 %d", "DIA %.0f / ORB %d", "ダイヤ %.0f / オーブ %d"),
            prestigeLevelDia + prestigePartyDia, prestigeOrb));
        PreDMGNxLabel->setText(Localize::localize("转生", "PRESTIGE", "転生"));
        prestigeBtn->setPictures("cm_btn_none.png");
    }
    // Runs for both branches, so the saved copies follow the members whether or not prestige is
    // unlocked.
    store().set(keys::getPrestigeLevelDia, prestigeLevelDia);
    store().set(keys::getPrestigePartyDia, prestigePartyDia);
    store().set(keys::getPrestigeOrb, prestigeOrb);
}

void GameScene::reloadMemberRow(int member) {
    const PanelRow& row = partyRowNodes[member];
    const int level = store().get(keys::partyLevel[member]);
    // At level 0 this is already the damage of level 1, so the texts below test the level and show
    // "0 DMG" instead.
    const double damage = partyDamage[member] = memberDamage(member, level, partyDmgPercent);
    row.icon->setOpacity(level > 0 ? 255 : 90);
    row.level->setText(levelText(level));
    row.effect->setText(
        level > 0 ? fmt::format("{} DMG / {:.1f}s", shortText(damage), members[member].interval) : "0 DMG");
    // Before hiring, the button offers the member itself rather than more damage, except for the
    // Warrior.
    row.gain->setText(level > 0 || member == Warrior
                          ? fmt::format("+{} DMG", shortText(memberDamageGain(damage)))
                          : "PARTY IN");
    row.price->setText(shortText(std::floor(memberPrice(member, level))));

    if (member + 1 < partySize) { // Hiring a member reveals the next.
        // Index member belongs to the next member here, since heights and covers leave out the
        // first. With member 0 at level 1, row 1 goes to partyRowY[0] and cover 0 is sent away; at
        // level 0 it is the other way round.
        placeRow(*partyRowLayers[member + 1], partyRowY[member], level > 0);
        placeRow(*partyCoverLayers[member], partyRowY[member], level == 0);
    }
}

void GameScene::showAffordability() {
    // Compares with the rounded-down price, the number that the row shows.
    const auto affords = [this](double price) { return gold >= std::floor(price); };
    const auto affordsTimedSkill = [&](int level) {
        // At the last level the button stays grey however much gold there is.
        return level < lastTimedSkillLevel && affords(timedSkillPrice(level));
    };
    heroRows[HeroRow].showAffordable(affords(heroPrice(store().get(keys::level))));
    heroRows[LightRow].showAffordable(affords(lightningPrice(store().get(keys::lightningLevel))));
    heroRows[FeverRow].showAffordable(affordsTimedSkill(store().get(keys::feverLevel)));
    heroRows[SwatRow].showAffordable(affordsTimedSkill(store().get(keys::swatLevel)));
    for (int member = 0; member < partySize; ++member) {
        const int level = store().get(keys::partyLevel[member]);
        // Ten levels at once are offered only for a member already hired; the hero's row relies on
        // the default and always offers them.
        partyRowNodes[member].showAffordable(affords(memberPrice(member, level)), level > 0);
    }
}

void GameScene::onPartyBtnImgReload() {
    // Comes first, since it touches only the buttons and leaves the texts written below alone. For
    // comparison, a reload works out 20 + 133 * 0.3 = 59.9 seconds, and feverDuration keeps that
    // value.
    showAffordability();
    // Here the last fever level shows a round minute, not the duration that a reload works out.
    if (store().get(keys::feverLevel) >= lastTimedSkillLevel)
        showAtLastLevel(heroRows[FeverRow], 60);
}

} // namespace vortanel
