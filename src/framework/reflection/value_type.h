#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/type_name.h"
#include "engine/data/value.h"
#include "framework/extensions/convert.h"
#include "framework/prelude.h"

namespace Tarnic::Reflection {

/// The declared type of a field, property or parameter, whose values travel as `Value`s.
struct ValueType {
  enum class Kind { Bool, Number, String, Enum, Vector2, Vector3, Other };

  Kind kind = Kind::Other;
  /// "System.Int32", "System.String", "System.Boolean", "Engine.Vector3", "List<System.Single>", or a dotted type name.
  std::string fullName;
  /// Zero, false, the empty text, the first member of an enumeration; null for `Other`.
  Value defaultValue;
  /// For an enumeration.
  const EnumTable* enumTable = nullptr;
  /// A text, number or boolean as a value of this type; throws when it does not convert.
  Value (*convert)(const Value&) = nullptr;

  /// The one descriptor of `T`, so addresses can be compared. A `std::optional` counts as its content, or null.
  template <class T>
  [[nodiscard]] static const ValueType& Of();
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

/// The name under which the editor's settings and its stored keys know a type.
template <class T>
[[nodiscard]] std::string FullNameOf() {
  if constexpr (std::same_as<T, bool>)
    return "System.Boolean";
  else if constexpr (std::same_as<T, std::string>)
    return "System.String";
  else if constexpr (std::same_as<T, float>)
    return "System.Single";
  else if constexpr (std::same_as<T, double>)
    return "System.Double";
  else if constexpr (std::same_as<T, long double>)
    return "System.Decimal";
  else if constexpr (std::integral<T> && sizeof(T) == 1)
    return std::is_signed_v<T> ? "System.SByte" : "System.Byte";
  else if constexpr (std::integral<T>)
    return (std::is_signed_v<T> ? "System.Int" : "System.UInt") + std::to_string(sizeof(T) * 8);
  else if constexpr (std::same_as<T, Vec2>)
    return "Engine.Vector2";
  else if constexpr (std::same_as<T, Vec3>)
    return "Engine.Vector3";
  else if constexpr (kIsList<T>)
    return "List<" + FullNameOf<typename T::value_type>() + ">";
  else
    return DottedTypeName(typeid(T));
}

/// What has no form as a `Value` shows as the name of its type.
template <class T>
[[nodiscard]] Value ToValue(const T& held) {
  if constexpr (kIsOptional<T>)
    return held ? ToValue(*held) : Value();
  else if constexpr (std::same_as<T, long double>)
    return static_cast<double>(held);
  else if constexpr (std::convertible_to<T, Value> && !std::is_pointer_v<T>)
    return held;
  else
    return FullNameOf<T>();
}

/// Null gives T's default. A value of another kind throws; numbers count as one kind.
template <class T>
[[nodiscard]] T FromValue(const Value& value) {
  if (value.IsNull()) return T{};
  if constexpr (kIsOptional<T>) {
    return FromValue<typename T::value_type>(value);
  } else {
    if constexpr (StringExtensions::Parsable<T>) {
      if (!value.As<T>()) Convert::ThrowInvalidCast(value);
    }
    return Convert::ChangeType<T>(value);
  }
}

template <class T>
[[nodiscard]] constexpr ValueType::Kind KindOf() {
  using enum ValueType::Kind;
  if (std::same_as<T, bool>) return Bool;
  if (std::is_arithmetic_v<T>) return Number;
  if (std::same_as<T, std::string>) return String;
  if (NamedEnum<T>) return Enum;
  if (std::same_as<T, Vec2>) return Vector2;
  return std::same_as<T, Vec3> ? Vector3 : Other;
}

template <class T>
const ValueType& ValueType::Of() {
  if constexpr (kIsOptional<T>) {
    return Of<typename T::value_type>();
  } else {
    static const ValueType kType = [] {
      ValueType type{.kind = KindOf<T>(), .fullName = FullNameOf<T>()};
      type.convert = [](const Value& value) { return ToValue(Convert::ChangeType<T>(value)); };
      if constexpr (NamedEnum<T>) {
        type.enumTable = &EnumTableOf(T{});
        type.defaultValue = EnumValues<T>().front();
      } else if constexpr (KindOf<T>() != Kind::Other) {
        type.defaultValue = ToValue(T{});
      }
      return type;
    }();
    return kType;
  }
}

}  // namespace Tarnic::Reflection
