#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/enum_names.h"
#include "engine/data/numbers.h"
#include "engine/data/text.h"

namespace Tarnic::Extensions::StringExtensions {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

/// A type that can be read from text.
template <class T>
concept Parsable = std::is_arithmetic_v<T> || std::same_as<T, std::string> || Engine::NamedEnum<T>;

/// The value that the text spells exactly, or nothing. An enumeration member goes by its name, in any letter case, or
/// by its number.
template <Parsable T>
[[nodiscard]] std::optional<T> ParseExact(std::string_view input) {
  if constexpr (std::same_as<T, std::string>) {
    return std::string(input);
  } else if constexpr (std::same_as<T, bool>) {
    return Engine::ParseBool(input);
  } else if constexpr (std::same_as<T, long double>) {
    return ParseExact<double>(input);
  } else if constexpr (Number<T>) {
    return Engine::ParseNumber<T>(input);
  } else {
    for (const T member : Engine::EnumValues<T>()) {
      if (Engine::Text::EqualsIgnoreCase(Engine::EnumName(member), Engine::Text::Trim(input))) return member;
    }
    const auto number = Engine::ParseNumber<std::underlying_type_t<T>>(input);
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
  }
}

/// Throws `std::invalid_argument` for a text that is not a T. A type that cannot be read from text gets its default.
template <class T>
[[nodiscard]] T Parse([[maybe_unused]] std::string_view input) {
  if constexpr (Parsable<T>) {
    if (auto value = ParseExact<T>(input)) return *std::move(value);
    throw std::invalid_argument("'" + std::string(input) + "' is not a valid value.");
  } else {
    return T{};
  }
}

/// As `Parse`, but answers false, with a default `result`, instead of throwing. A number beyond T's range counts as
/// T's nearest limit.
template <class T>
[[nodiscard]] bool TryParse([[maybe_unused]] std::string_view input, T& result) {
  result = T{};
  if constexpr (std::same_as<T, long double>) {
    double narrow = 0;
    const bool isParsed = TryParse(input, narrow);
    result = narrow;
    return isParsed;
  } else if constexpr (Number<T>) {
    const Engine::NumberError error = Engine::ReadNumber(input, result);
    if (error == Engine::NumberError::Overflow) {
      const bool negative = Engine::Text::Trim(input).starts_with('-');
      result = negative ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
    }
    return error != Engine::NumberError::Malformed;
  } else if constexpr (Parsable<T>) {
    const auto value = ParseExact<T>(input);
    if (value) result = *value;
    return value.has_value();
  } else {
    return false;
  }
}

}  // namespace Tarnic::Extensions::StringExtensions
