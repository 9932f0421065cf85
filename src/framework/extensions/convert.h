#pragma once

#include <concepts>
#include <string>

#include "engine/data/value.h"
#include "framework/extensions/string_extensions.h"

/// Conversions between the plain kinds of value: numbers, booleans, enumeration members and texts.
namespace Tarnic::Extensions::Convert {

[[nodiscard]] bool IsConvertible(const Engine::Value& value);
/// A boolean or an enumeration member as its number; any other value as it is.
[[nodiscard]] Engine::Value AsNumber(const Engine::Value& value);
/// The digits of a number rounded to the nearest whole one, halves to the even side.
[[nodiscard]] std::string WholeDigits(const Engine::Value& number);
[[noreturn]] void ThrowInvalidCast(const Engine::Value& value);

/// The value as a T. Throws `std::invalid_argument` when it does not convert, or is beyond T's range.
template <class T>
[[nodiscard]] T ChangeType(const Engine::Value& value) {
  if constexpr (StringExtensions::Parsable<T>) {
    if (const auto* text = value.GetIf<std::string>()) return StringExtensions::Parse<T>(*text);
    if (!IsConvertible(value)) ThrowInvalidCast(value);

    if constexpr (std::same_as<T, std::string>)
      return value.ToString();
    else if constexpr (std::same_as<T, bool>)
      return AsNumber(value).As<double>() != 0.0;
    else if constexpr (std::floating_point<T>)
      return *AsNumber(value).As<T>();
    else
      return StringExtensions::Parse<T>(WholeDigits(AsNumber(value)));
  } else {
    if constexpr (requires { Engine::Value::Variant(std::in_place_type<T>); }) {
      if (const T* held = value.GetIf<T>()) return *held;
    }
    ThrowInvalidCast(value);
  }
}

}  // namespace Tarnic::Extensions::Convert
