/*
 * Checks how amounts, counted in hundredths, are shown in short form, and how text becomes a whole
 * amount.
 */
#include "game/economy/money.h"

#include <gtest/gtest.h>

namespace Vantoly {
namespace {

TEST(ShortString, DropsDigitsInsteadOfRounding) {
  const struct {
    const char* hundredths;
    const char* text;
  } cases[] = {{"0", "0.00"},          {"5", "0.05"},         {"12345", "123.45"},
               {"99999", "999.99"},    {"100000", "1.0k"},    {"129900", "1.2k"},
               {"99999900", "999.9k"}, {"100000000", "1.0m"}, {"4567000000000000000000000", "45.6s"}};
  // 129900 hundredths are 1299.00, shown as 1.2k and not 1.3k.
  for (const auto& c : cases) EXPECT_EQ(ShortString(*Money::Parse(c.hundredths)), c.text) << c.hundredths;
}

TEST(ShortString, KeepsTheLastSuffixForLargerAmounts) {
  EXPECT_EQ(ShortString(Money::Pow(1000, 20) * 100), "1.0nd");
  // This is 2.5 times 1000^21; with no suffix beyond "nd", the number in front grows to 2500.
  EXPECT_EQ(ShortString(Money::Pow(1000, 21) * 250), "2500.0nd");
}

TEST(ParseBigInt, RoundsOnTheFirstDecimalAndTakesNonsenseAsZero) {
  const struct {
    const char* text;
    int amount;
  } cases[] = {{"42", 42},     {" 42 ", 42}, {"42.5", 43}, {"12.49", 12}, {"42,4", 42}, {"42.", 42},
               {"1,234.5", 1}, {"abc", 0},   {"x.9", 0},   {"7.x", 7},    {"-3", -3}};
  // Only the first decimal counts, so 12.49 gives 12. Reading stops at a comma: "1,234.5" is 1.
  for (const auto& c : cases) EXPECT_EQ(ParseBigInt(c.text), c.amount) << c.text;
}

}  // namespace
}  // namespace Vantoly
