/*
 * Weighs each purchase by what it gains for its price and returns the button of the best one, or
 * nothing when saving is better. spendGold() rates levels of the hero and the party by added
 * damage; spendDia() rates boosts by the rise in merit(). Both leave the decision to choose(), so
 * gains need only be comparable within one list. The button still belongs to the scene, which must
 * outlive the errand.
 */
#include "tools/bot/Shopping.h"

#include "Classes/game/economy/Formulas.h"

namespace vortanel::bot {
namespace {

struct Offer {
    Errand errand;
    double price, gain;

    double value() const { return gain / price; }
};

/// A bargain that is out of reach is worth saving for, unless another is nearly as good.
std::optional<Errand> choose(const std::vector<Offer>& offers, double budget, double patience) {
    // With a budget of 100 and a patience of 20, prices up to 2000 are in sight. If one at 1000
    // gains 300, its value is 0.3 and the bar is half of that, so an offer at 50 is taken when it
    // gains 10 (0.2) but not when it gains 5 (0.1).
    double bestInSight = 0;
    const Offer* best = nullptr;
    for (const Offer& offer : offers) {
        if (offer.price <= patience * budget)
            bestInSight = std::max(bestInSight, offer.value());
        if (offer.price <= budget && (!best || offer.value() > best->value()))
            best = &offer;
    }
    return best && best->value() >= bestInSight / 2 ? std::optional(best->errand) : std::nullopt;
}

/// The hero's taps with their critical hits, and the soldier's five shots.
double tapDamagesASecond(double criticalChance, double criticalDamage) {
    // A critical chance of 50 and critical damage of 200 give 5 + 12 * (1 + 0.5 * 2) = 29.
    return 5 + tapsASecond * (1 + std::min(criticalChance, 100.0) / 100 * criticalDamage / 100);
}

/// How well a set of boosts serves a run, on a logarithmic scale.
double merit(const BoostLevels& levels) {
    const BoostTotals totals = boostTotals(levels);
    const int level = store().get(keys::bestLevel) + 100;
    const double hero = heroDamage(level, totals.braveDamage) / heroPrice(level) *
                        tapDamagesASecond(totals.criticalChance, totals.criticalDamage);
    const double party =
        memberDamage(Legend, 1, totals.partyDamage) / memberPrice(Legend, 1) / members[Legend].interval;
    // The logarithm makes equal ratios equal steps, whatever the levels. Under the square root,
    // doubling the last factor counts half as much as doubling the one for gold.
    return std::log((hero + party) * (100 + totals.dropGold) * std::sqrt(100 + totals.prestigeDia));
}

/// Skills are levelled with small change only.
std::optional<Errand> levelSkill(const GameScene& scene) {
    const std::pair<GameScene::HeroPanelRow, double> prices[] = {
        {GameScene::LightRow, lightningPrice(store().get(keys::lightningLevel))},
        {GameScene::FeverRow, timedSkillPrice(store().get(keys::feverLevel))},
        {GameScene::SwatRow, 1e6 * timedSkillPrice(store().get(keys::swatLevel))}};
    // The first row that is below its maximum and costs under a hundredth of the gold wins: with
    // 50,000 gold, a price below 500.
    for (const auto& [row, price] : prices)
        if (price < scene.gold / 100 && scene.heroRows[row].level->text() != "Lv.MAX")
            return Errand{Tab::Hero, scene.heroRows[row].button.get()};
    return std::nullopt;
}

} // namespace

std::optional<Errand> spendGold(const GameScene& scene, double times) {
    if (const auto skill = times == 1 ? levelSkill(scene) : std::nullopt)
        return skill;
    const auto buttonFor = [&](const PanelRow& row, double price) {
        // At a price of 100, tenButton needs more than 3000 gold and must be visible. The offer
        // keeps the same price and gain either way.
        return (scene.gold > 30 * price && row.tenButton->opacity() > 0 ? row.tenButton : row.button).get();
    };
    const double levelPrice = heroPrice(store().get(keys::level));
    std::vector<Offer> offers{
        {{Tab::Hero, buttonFor(scene.heroRows[GameScene::HeroRow], levelPrice)},
         levelPrice,
         heroDamageGain(scene.tapDamage) * tapDamagesASecond(scene.crtChancePercent, scene.crtDmgPercent)}};
    for (int member = 0; member < partySize; ++member) {
        const int level = store().get(keys::partyLevel[member]);
        const double price = memberPrice(member, level), damage = scene.partyDamage[member];
        // At level 0 the whole damage is new; after that only the rise counts.
        offers.push_back({{Tab::Party, buttonFor(scene.partyRowNodes[member], price)},
                          price,
                          (level == 0 ? damage : memberDamageGain(damage)) / members[member].interval});
        if (level == 0) // The next is not on offer yet.
            break;
    }
    // With 900 gold and `times` at 3, the budget is 300 and the offers in sight reach 6000.
    return choose(offers, scene.gold / times, 20);
}

std::optional<Errand> spendDia(const GameScene& scene) {
    BoostLevels levels;
    std::ranges::transform(keys::boostLevel, levels.begin(),
                           [](const auto& key) { return store().get(key); });
    const double now = merit(levels);
    std::vector<Offer> offers;
    for (int item = 0; item < boostCount; ++item) {
        if (levels[item] == 0)
            continue;
        BoostLevels raised = levels;
        ++raised[item];
        offers.push_back({{Tab::Boost, scene.boostRowNodes[item].button.get()},
                          boostPrice(item, levels[item]),
                          merit(raised) - now});
    }
    return choose(offers, store().get(keys::dia), 20);
}

} // namespace vortanel::bot
