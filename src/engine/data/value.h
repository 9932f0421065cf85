#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/data/big_int.h"
#include "engine/data/date_time.h"
#include "engine/data/enum_names.h"
#include "engine/data/numbers.h"
#include "engine/data/ordered_map.h"

namespace Engine {

/// A member of an enumeration that is known only at run time.
struct EnumValue {
  const EnumTable* table = nullptr;
  std::int64_t number = 0;

  bool operator==(const EnumValue&) const = default;
};

/// A value of any of the types that travel untyped: analytics parameters, command arguments, exposed members.
/// Every integer is held as `std::int64_t`, except a `std::uint64_t`; an empty optional gives the null value.
class Value {
 public:
  using Variant = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, BigInt,
                               EnumValue, DateTimeOffset, glm::vec2, glm::vec3>;

  Value();
  Value(std::nullptr_t);
  Value(std::nullopt_t);
  template <std::integral T>
  Value(T value) : Value(Widen(value), Held{}) {}
  Value(float value);
  Value(double value);
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(BigInt value);
  Value(EnumValue value);
  template <NamedEnum E>
  Value(E value) : Value(EnumValue{&EnumTableOf(value), static_cast<std::int64_t>(value)}) {}
  Value(DateTimeOffset value);
  Value(glm::vec2 value);
  Value(glm::vec3 value);
  template <class T>
  Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  [[nodiscard]] bool IsNull() const { return _held.index() == 0; }
  [[nodiscard]] const Variant& Get() const { return _held; }
  /// The held value when it is exactly that alternative of `Variant`, else null.
  template <class T>
  [[nodiscard]] const T* GetIf() const {
    return std::get_if<T>(&_held);
  }

  /// The value as a T, or nothing when it is of another kind. Numbers convert to one another and stop at T's limits.
  template <class T>
  [[nodiscard]] std::optional<T> As() const {
    if constexpr (NamedEnum<T>) {
      const auto* member = GetIf<EnumValue>();
      if (member && member->table == &EnumTableOf(T{})) return static_cast<T>(member->number);
    } else if constexpr (std::floating_point<T>) {
      if (const auto number = AsDouble()) return static_cast<T>(*number);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
      if (const auto* number = GetIf<std::int64_t>()) return SaturatingCast<T>(*number);
      if (const auto* number = GetIf<std::uint64_t>()) return SaturatingCast<T>(*number);
      if (const auto number = AsDouble()) return SaturatingCast<T>(*number);
    } else if (const T* held = GetIf<T>()) {
      return *held;
    }
    return std::nullopt;
  }

  /// The invariant text: "True", a float with at most 7 significant digits, a double in its shortest form, an
  /// enumeration member's name, "(1.00, 2.50)" for a vector. Empty for the null value.
  [[nodiscard]] std::string ToString() const;

  [[nodiscard]] bool operator==(const Value& other) const;

 private:
  struct Held {};

  Value(bool value, Held);
  Value(std::int64_t value, Held);
  Value(std::uint64_t value, Held);

  template <class T>
  static auto Widen(T value) {
    if constexpr (std::same_as<T, bool>)
      return value;
    else if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(std::uint64_t))
      return std::uint64_t{value};
    else
      return static_cast<std::int64_t>(value);
  }
  [[nodiscard]] std::optional<double> AsDouble() const;

  Variant _held;
};

/// Named free-typed values, in order.
using ValueMap = OrderedMap<std::string, Value>;

/// Writes `ToString`.
std::ostream& operator<<(std::ostream& stream, const Value& value);

}  // namespace Engine
