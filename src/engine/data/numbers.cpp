/*
 * Turns text into numbers and booleans and back. ReadNumber trims the text and takes off one sign,
 * then the integer or floating-point ReadMagnitude converts the rest through Convert and puts the
 * sign back. The other way, fmt writes the digits and Respell adjusts their spelling. A failed
 * read leaves the caller's value untouched.
 */
#include "engine/data/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/data/text.h"

namespace Engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Hands the whole of a text to the standard conversion.
template <class T>
NumberError Convert(std::string_view text, T& result) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early is checked before the range, so too many digits followed by a stray letter
  // count as Malformed, not Overflow.
  if (stop != end || error == std::errc::invalid_argument) return NumberError::Malformed;
  if (error != std::errc()) return NumberError::Overflow;
  result = value;
  return NumberError::None;
}

template <std::integral T>
NumberError ReadMagnitude(std::string_view digits, bool negative, T& result) {
  std::uint64_t magnitude = 0;
  if (const NumberError error = Convert(digits, magnitude); error != NumberError::None) return error;

  using Limits = std::numeric_limits<T>;
  // Unsigned subtraction gives the size of the minimum without signed overflow: for signed char it
  // is 128, so "-128" fits and "-129" does not. For unsigned types it is 0, so "-0" reads and "-1"
  // is an Overflow.
  const auto limit = negative ? 0 - static_cast<std::uint64_t>(Limits::min()) : std::uint64_t{Limits::max()};
  if (magnitude > limit) return NumberError::Overflow;
  result = static_cast<T>(negative ? 0 - magnitude : magnitude);
  return NumberError::None;
}

template <std::floating_point T>
NumberError ReadMagnitude(std::string_view digits, bool negative, T& result) {
  // std::from_chars would itself accept a second minus sign and words such as "inf". ReadNumber
  // has already ruled out an empty text, which front() relies on.
  if (!IsDigit(digits.front()) && digits.front() != '.' && digits != "NaN" && digits != "Infinity") {
    return NumberError::Malformed;
  }
  T magnitude = 0;
  const NumberError error = Convert(digits, magnitude);
  // The conversion reports a number too small to hold as it does one too large; that one is zero.
  long double wide = 1;
  // As a float, "1e-50" fails at first but reads as a long double below 1, so magnitude stays 0
  // and the read succeeds; "1e50" remains an Overflow.
  const bool isTiny = error == NumberError::Overflow && Convert(digits, wide) == NumberError::None && wide < 1;
  if (error != NumberError::None && !isTiny) return error;
  result = negative ? -magnitude : magnitude;
  return NumberError::None;
}

/// Respells fmt's "1e+21", "nan" and "inf" in the invariant form.
std::string Respell(std::string text, double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  std::ranges::replace(text, 'e', 'E');
  return text;
}

}  // namespace

template <class T>
NumberError ReadNumber(std::string_view text, T& result) {
  text = Text::Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return text.empty() ? NumberError::Malformed : ReadMagnitude(text, negative, result);
}

// The template's body is visible only in this file, so another type needs a line here to link.
template NumberError ReadNumber(std::string_view, signed char&);
template NumberError ReadNumber(std::string_view, unsigned char&);
template NumberError ReadNumber(std::string_view, short&);
template NumberError ReadNumber(std::string_view, unsigned short&);
template NumberError ReadNumber(std::string_view, int&);
template NumberError ReadNumber(std::string_view, unsigned&);
template NumberError ReadNumber(std::string_view, long&);
template NumberError ReadNumber(std::string_view, unsigned long&);
template NumberError ReadNumber(std::string_view, long long&);
template NumberError ReadNumber(std::string_view, unsigned long long&);
template NumberError ReadNumber(std::string_view, float&);
template NumberError ReadNumber(std::string_view, double&);

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = Text::ToLower(Text::Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

// Formatting must see the float itself: widened to double first, 0.1f would show extra digits.
std::string ShortestText(float value) { return Respell(fmt::format("{}", value), value); }

std::string ShortestText(double value) { return Respell(fmt::format("{}", value), value); }

std::string GeneralText(double value, int significantDigits) {
  // Negative zero also compares equal to 0, so it loses its sign here.
  if (value == 0) return "0";
  return Respell(fmt::format("{:.{}g}", value, significantDigits), value);
}

}  // namespace Engine
