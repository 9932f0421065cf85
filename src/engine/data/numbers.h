#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

enum class NumberError { None, Malformed, Overflow };

/// Reads a whole text as one number in the invariant form: optional surrounding white space, an optional sign and
/// decimal digits; floats also take a point, an exponent, "NaN" and "Infinity". `result` changes only on success.
/// Exists for every standard integer type, `float` and `double`.
template <class T>
[[nodiscard]] NumberError ReadNumber(std::string_view text, T& result);

/// The number that `ReadNumber` finds, or nothing when the text is malformed or out of T's range.
template <class T>
[[nodiscard]] std::optional<T> ParseNumber(std::string_view text) {
  T result{};
  if (ReadNumber(text, result) != NumberError::None) return std::nullopt;
  return result;
}

/// "true" or "false" in any letter case.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);
/// "True" or "False".
[[nodiscard]] std::string BoolText(bool value);

/// The shortest text that reads back as the same number: "0.1", "3", "1E+21", "NaN", "-Infinity".
[[nodiscard]] std::string ShortestText(float value);
[[nodiscard]] std::string ShortestText(double value);
/// The general numeric format with at most that many significant digits: "0.3333333", "1.234568E+07", "1E-05".
[[nodiscard]] std::string GeneralText(double value, int significantDigits = 7);

/// Converts to an integer type, truncating toward zero and stopping at the type's limits. NaN gives 0.
template <std::integral To, std::floating_point From>
[[nodiscard]] constexpr To SaturatingCast(From value) {
  using Limits = std::numeric_limits<To>;
  if (__builtin_isnan(value)) return 0;
  if (value <= static_cast<From>(Limits::min())) return Limits::min();
  if (value >= static_cast<From>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}
template <std::integral To, std::integral From>
[[nodiscard]] constexpr To SaturatingCast(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::in_range<To>(value)) return static_cast<To>(value);
  return std::cmp_less(value, 0) ? Limits::min() : Limits::max();
}

}  // namespace Engine
