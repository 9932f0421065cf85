#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Vantoly {

/// The types that a level's named value can have, in the order of `ClassFieldsData::Slots`.
enum class FieldType {
  Int,
  Float,
  Double,
  Long,
  UInt,
  String,
  Bool,
  List,
  EngineObject,
  Vector2,
  Vector3,
  Enum,
  Other
};

namespace IntrospectionExtensions {

/// The type that a stored name such as "int" or "Engine.Vec2" stands for.
[[nodiscard]] std::optional<FieldType> GetTypeFromString(std::string_view name);
[[nodiscard]] constexpr bool IsList(std::optional<FieldType> type) { return type == FieldType::List; }

}  // namespace IntrospectionExtensions

/// One named value of a level. It is stored with its type's name and the one slot that this type uses:
/// `{"name":"capacity","_type":"int","_int":12}`. Lists and other types live in memory only.
class ClassFieldsData {
 public:
  /// An engine object, named by its asset.
  struct AssetReference {
    std::string path;
    JSON_FIELDS(path)
  };
  /// A member of an enumeration.
  enum class EnumNumber : int {};
  using List = std::vector<ClassFieldsData>;
  using Slots = std::variant<int, float, double, int64_t, uint32_t, std::string, bool, List, AssetReference, Vec2, Vec3,
                             EnumNumber, std::any>;

  ClassFieldsData() = default;
  ClassFieldsData(std::string name, Slots value) : name(std::move(name)), _value(std::move(value)) {}
  template <class E>
    requires std::is_enum_v<E>
  ClassFieldsData(std::string name, E value) : name(std::move(name)), _value(static_cast<EnumNumber>(value)) {}

  [[nodiscard]] static constexpr bool IsList(std::optional<FieldType> type) {
    return IntrospectionExtensions::IsList(type);
  }

  [[nodiscard]] FieldType Type() const { return static_cast<FieldType>(_value.index()); }
  /// Empties the value unless it is of that type already.
  void SetType(FieldType type);

  [[nodiscard]] const Slots& GetValue() const { return _value; }
  /// Logs an error and answers T's default when the stored type is another.
  template <class T>
  [[nodiscard]] T GetValue() const {
    if constexpr (std::is_constructible_v<Slots, std::in_place_type_t<T>>) {
      if (const T* held = std::get_if<T>(&_value)) return *held;
      LogMismatch(static_cast<FieldType>(Slots(std::in_place_type<T>).index()));
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(GetValue<EnumNumber>());
    } else {
      if (const T* held = std::any_cast<T>(std::get_if<std::any>(&_value))) return *held;
      LogMismatch(FieldType::Other);
    }
    return T{};
  }
  /// Throws `std::invalid_argument` for a value of another type than the stored one.
  void SetValue(Slots value);

  /// "int capacity = 12".
  [[nodiscard]] std::string ToString() const;

  std::string name;

 private:
  friend struct JsonCodec<ClassFieldsData>;

  void LogMismatch(FieldType requested) const;

  Slots _value;
};

}  // namespace Vantoly

template <>
struct Engine::JsonCodec<Vantoly::ClassFieldsData> {
  static Json Write(const Vantoly::ClassFieldsData& data);
  static void Read(const Json& json, Vantoly::ClassFieldsData& data, JsonReading& reading);
};
