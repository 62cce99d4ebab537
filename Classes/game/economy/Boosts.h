#pragma once

#include "Classes/app/Localize.h"

#include <array>
#include <cstdint>

namespace vortanel {

struct BoostItem {
    LocalizedText name;
    /// A printf format for the values of its effects.
    LocalizedText effectText;
    /// As the gacha introduces it.
    LocalizedText description;
    /// What each level adds to its first and its second effect, in percent; the second may be 0.
    std::array<double, 2> steps;
    double basePrice, growth, priceCap;
    /// What its row says before the first reload.
    std::string_view firstEffectText;
};

inline constexpr int boostCount = 13;
extern const std::array<BoostItem, boostCount> boostItems;

std::string boostIcon(int item);
/// The DIA that the level after `level` costs.
double boostPrice(int item, int level);
/// One effect at a level.
double boostValue(double step, int level);

using BoostLevels = std::array<int, boostCount>;

/// In percent. The two critical totals include what the hero has without any item.
struct BoostTotals {
    double braveDamage, partyDamage, dropGold, criticalChance, criticalDamage, prestigeDia;
};

BoostTotals boostTotals(const BoostLevels& levels);

inline constexpr int gachaPrice = 50;

struct GachaPrize {
    int item;
    std::string_view rarity, ballPicture;
};

GachaPrize drawGacha(std::uint32_t rarityRoll, std::uint32_t itemRoll);

} // namespace vortanel
