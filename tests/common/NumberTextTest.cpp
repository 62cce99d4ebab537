/*
 * Checks how large numbers are shortened with unit letters, for balances and for damage, and the
 * in-place form that both divides the value and writes the text.
 */
#include "Classes/common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vortanel {
namespace {

TEST(NumberText, ShortensByThousands) {
    // 999.6 rounds up to 1000 but gets no K, being below a thousand. From 1e75 the two part:
    // balances stay at PP, while damage goes on to QQ.
    const struct {
        double value;
        const char *balance, *damage;
    } cases[] = {{-5000, "-5000", "-5000"},      {999.4, "999", "999"},
                 {999.6, "1000", "1000"},        {1000, "1.00 K", "1.00K"},
                 {1234567, "1.23 M", "1.23M"},   {1e24, "1.00 Y", "1.00Y"},
                 {1e27, "1.00 AA", "1.00AA"},    {1e72, "1.00 PP", "1.00PP"},
                 {1e75, "1000.00 PP", "1.00QQ"}, {1e80, "100000000.00 PP", "100.00RR"}};
    for (const auto& [value, balance, damage] : cases) {
        EXPECT_EQ(shortNumber(value), balance);
        EXPECT_EQ(damageNumber(value), damage);
    }
}

TEST(NumberText, InPlaceLeavesTheQuotientAndPassesOverNaN) {
    double value = 2500;
    std::string text;
    shortenInPlace(value, text);
    EXPECT_EQ(value, 2.5);
    // The text still holds the result of the call before, which NaN must leave alone.
    value = NAN;
    shortenInPlace(value, text);
    EXPECT_EQ(text, "2.50 K");
}

} // namespace
} // namespace vortanel
