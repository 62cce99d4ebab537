/*
 * Shortens a number by finding the highest band it reaches, dividing by that band's start and
 * adding its suffix. The public functions differ in how far their bands go, in the gap before the
 * suffix and in whether the caller's number changes.
 */
#include "Classes/common/NumberText.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

namespace vortanel {
namespace {

// The bands have to stay in ascending order, because the search runs from the back and takes the
// first that fits.
constexpr struct Band {
    double from;
    std::string_view suffix;
} bands[] = {{1e3, "K"},   {1e6, "M"},   {1e9, "G"},   {1e12, "T"},  {1e15, "P"},  {1e18, "E"},  {1e21, "Z"},
             {1e24, "Y"},  {1e27, "AA"}, {1e30, "BB"}, {1e33, "CC"}, {1e36, "DD"}, {1e39, "EE"}, {1e42, "FF"},
             {1e45, "GG"}, {1e48, "HH"}, {1e51, "II"}, {1e54, "JJ"}, {1e57, "KK"}, {1e60, "LL"}, {1e63, "MM"},
             {1e66, "NN"}, {1e69, "OO"}, {1e72, "PP"}, {1e75, "QQ"}, {1e78, "RR"}};

// The 24th entry is PP, so an entry added before it means raising this count.
constexpr std::span<const Band> bandsUpToPP(bands, 24);

std::string shorten(double& value, std::span<const Band> scale, std::string_view gap) {
    // 1234 misses 1e6, reaches 1e3 and becomes 1.23 with K. Values under 1000, negative ones
    // included, reach no band and are written without decimals.
    for (auto band = scale.rbegin(); band != scale.rend(); ++band)
        if (value >= band->from)
            return fmt::format("{:.2f}{}{}", value /= band->from, gap, band->suffix);
    return fmt::format("{:.0f}", value);
}

} // namespace

std::string shortNumber(double value) {
    return shorten(value, bandsUpToPP, " ");
}

void shortenInPlace(double& value, std::string& text) {
    if (!std::isnan(value))
        text = shorten(value, bandsUpToPP, " ");
}

std::string damageNumber(double value) {
    return shorten(value, bands, "");
}

} // namespace vortanel
