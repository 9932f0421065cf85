/*
 * Describes each type that a named value can hold in one table, and uses it to create empty
 * values, name types in messages and convert values to and from JSON. A type's number is its
 * position in the variant, the enumeration and the table alike, so the three must stay in the same
 * order. Reading first sets the type by its stored name and then fills the value from that type's
 * slot.
 */
#include "game/economy/level_data/class_fields_data.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/data/value.h"
#include "framework/logging/kelvo_log.h"

namespace Vantoly {
namespace {

using Slots = ClassFieldsData::Slots;

/// How values of one type are named, made and stored.
struct TypeInfo {
  std::string_view name;
  Slots (*makeEmpty)();
  /// These three are empty for a type that lives in memory only.
  std::string_view slot;
  // Null for types kept in memory only; the codec tests these pointers before it calls them.
  Json (*write)(const Slots&);
  void (*read)(const Json&, Slots&, JsonReading&);
};

template <class T>
constexpr TypeInfo InMemory(std::string_view name) {
  // The slot and both function pointers are left out, so they become empty and null.
  return {name, [] { return Slots(std::in_place_type<T>); }};
}

template <class T>
constexpr TypeInfo Stored(std::string_view name, std::string_view slot) {
  return {name, InMemory<T>(name).makeEmpty, slot, [](const Slots& value) { return ToJson(std::get<T>(value)); },
          [](const Json& json, Slots& value, JsonReading& reading) {
            // std::get throws unless the value already holds a T, so the type has to be set before
            // this runs.
            JsonCodec<T>::Read(json, std::get<T>(value), reading);
          }};
}

// Rows are found by position: "float" is at index 1, which is both FieldType::Float and the
// variant's second alternative. A row out of place would pair a type with another type's
// functions. The names and slots are also the stored format, so changing one makes data written
// earlier unreadable under it.
constexpr std::array<TypeInfo, std::variant_size_v<Slots>> kTypes = {
    Stored<int>("int", "_int"),
    Stored<float>("float", "_float"),
    Stored<double>("double", "_double"),
    Stored<int64_t>("long", "_long"),
    Stored<uint32_t>("uint", "_uint"),
    Stored<std::string>("string", "_string"),
    Stored<bool>("bool", "_bool"),
    InMemory<ClassFieldsData::List>("list"),
    Stored<ClassFieldsData::AssetReference>("Engine.Object", "_engineObject"),
    Stored<Vec2>("Engine.Vec2", "_vector2"),
    Stored<Vec3>("Engine.Vec3", "_vector3"),
    Stored<ClassFieldsData::EnumNumber>("enum", "_enum"),
    InMemory<std::any>("other"),
};

const TypeInfo& InfoOf(FieldType type) { return kTypes.at(static_cast<size_t>(type)); }

/// The text of each kind of value.
struct ValueText {
  template <class T>
  std::string operator()(const T& value) const {
    return Value(value).ToString();
  }
  std::string operator()(const ClassFieldsData::List& list) const { return fmt::format("{} items", list.size()); }
  std::string operator()(const ClassFieldsData::AssetReference& asset) const {
    return asset.path.empty() ? "null" : asset.path;
  }
  std::string operator()(ClassFieldsData::EnumNumber number) const { return std::to_string(static_cast<int>(number)); }
  std::string operator()(const std::any& other) const {
    return other.has_value() ? DottedTypeName(other.type()) : "null";
  }
};

}  // namespace

// Names must match exactly. The names of memory-only types are found as well, so "list" gives
// FieldType::List.
std::optional<FieldType> IntrospectionExtensions::GetTypeFromString(std::string_view name) {
  const auto found = std::ranges::find(kTypes, name, &TypeInfo::name);
  if (found == kTypes.end()) return std::nullopt;
  return static_cast<FieldType>(found - kTypes.begin());
}

void ClassFieldsData::SetType(FieldType type) {
  // A value that already has this type keeps its content; only a change of type replaces it with
  // an empty one.
  if (type != Type()) _value = InfoOf(type).makeEmpty();
}

void ClassFieldsData::SetValue(Slots value) {
  // The check comes before the assignment, so a refused value leaves the old one in place. An int
  // value refuses a float; it is not converted.
  if (value.index() != _value.index()) {
    throw std::invalid_argument(fmt::format("'{}' is of type {} and cannot take a value of type {}.", name,
                                            InfoOf(Type()).name, kTypes.at(value.index()).name));
  }
  _value = std::move(value);
}

std::string ClassFieldsData::ToString() const {
  const std::string_view typeName = InfoOf(Type()).name;
  // Only the part after the last dot is shown: "Engine.Vec2" becomes "Vec2". Without a dot, rfind
  // gives npos, and adding 1 wraps to 0, so "int" stays whole.
  return fmt::format("{} {} = {}", typeName.substr(typeName.rfind('.') + 1), name, std::visit(ValueText(), _value));
}

void ClassFieldsData::LogMismatch(FieldType requested) const {
  KelvoLog::LogError(KelvoLog::LogSource::Shop, fmt::format("'{}' is stored as {} but was read as {}.", name,
                                                            InfoOf(Type()).name, InfoOf(requested).name));
}

}  // namespace Vantoly

namespace Engine {

Json JsonCodec<Vantoly::ClassFieldsData>::Write(const Vantoly::ClassFieldsData& data) {
  const Vantoly::TypeInfo& type = Vantoly::InfoOf(data.Type());
  Json json = Json::Object{{"name", data.name}, {"_type", type.name}};
  // A list or other memory-only value is written with its name and type alone, without its
  // content.
  if (type.write) json.Set(type.slot, type.write(data._value));
  return json;
}

void JsonCodec<Vantoly::ClassFieldsData>::Read(const Json& json, Vantoly::ClassFieldsData& data, JsonReading& reading) {
  const auto type = Vantoly::IntrospectionExtensions::GetTypeFromString(json["_type"].AsString());
  // An unknown type leaves the function before the name or value has been touched.
  if (!reading.Expect(type.has_value(), json, "a named value with a known \"_type\"")) return;
  data.name = json["name"].AsString();
  // This makes the variant hold the right alternative, which the std::get inside info.read depends
  // on.
  data.SetType(*type);

  const Vantoly::TypeInfo& info = Vantoly::InfoOf(*type);
  // A memory-only type has no slot to read, so the value stays as SetType left it.
  if (!info.read) return;
  const JsonReading::Step step(reading, info.slot);
  info.read(json[info.slot], data._value, reading);
}

}  // namespace Engine
