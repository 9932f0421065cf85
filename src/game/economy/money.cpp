/*
 * Converts amounts to the short text a player reads and price text to a whole number, keeping the
 * work in BigInt so that a large amount reaches floating point only after it has been cut to a few
 * digits.
 */
#include "game/economy/money.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/data/numbers.h"
#include "engine/data/text.h"

namespace Vantoly {
inline namespace BigIntegerExtensions {

std::string ShortString(const Money& amount, int nbOfDigits) {
  const BigInt units = amount / 100;
  if (units < 1000) return fmt::format("{}.{:02}", units.ToString(), (amount % 100).Abs().ToInt64());

  // 1234567 units have seven digits, so (7 - 1) / 3 picks suffix 2, and 12345670 / 1000000 leaves
  // 12, shown as "1.2m". Amounts beyond the table keep its last suffix.
  const size_t suffix = std::min((units.ToString().size() - 1) / 3, BigIntRepresentations.size() - 1);
  const BigInt scale = BigInt::Pow(10, nbOfDigits);
  const BigInt keptDigits = units * scale / BigInt::Pow(1000, suffix);
  const float shown = static_cast<float>(keptDigits.ToDouble()) / static_cast<float>(scale.ToDouble());
  return fmt::format("{}{}{}", GeneralText(shown), shown == std::trunc(shown) ? ".0" : "",
                     BigIntRepresentations[suffix]);
}

Money ParseBigInt(std::string_view text) {
  std::string whole(text);
  std::string fraction;
  for (const char separator : {'.', ','}) {
    const std::vector<std::string> pieces = Text::Split(whole, separator);
    if (pieces.size() < 2) continue;
    whole = pieces[0];
    fraction = pieces[1];
  }

  const std::optional<BigInt> number = BigInt::Parse(whole);
  if (!number) return 0;
  // The first fraction digit alone decides: "12.49" gives 12, "12.5" gives 13.
  const bool roundsUp = !fraction.empty() && fraction[0] >= '5' && fraction[0] <= '9';
  return roundsUp ? *number + 1 : *number;
}

}  // namespace BigIntegerExtensions
}  // namespace Vantoly
