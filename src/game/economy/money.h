#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/data/big_int.h"
#include "framework/prelude.h"

namespace Vantoly {

/// An amount in hundredths of the unit that the player sees.
using Money = BigInt;

inline namespace BigIntegerExtensions {

/// Suffix j stands for 1000 to the power j units.
constexpr std::array<std::string_view, 21> BigIntRepresentations = {
    "", "k", "m", "b", "t", "q", "Q", "s", "S", "o", "n", "d", "U", "D", "Td", "qd", "Qd", "sd", "Sd", "od", "nd"};

/// "123.45" below a thousand units, from there on "1.2k". Further digits are dropped, never rounded up.
[[nodiscard]] std::string ShortString(const Money& amount, int nbOfDigits = 1);

/// Reads a price text. A fraction after a dot or a comma rounds half up; anything but a number is 0.
[[nodiscard]] Money ParseBigInt(std::string_view text);

}  // namespace BigIntegerExtensions
}  // namespace Vantoly
