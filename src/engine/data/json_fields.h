#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/data/enum_names.h"
#include "engine/data/json.h"

/// Lists a record's fields for JSON, under their own names and in the order they are written. Put it in the public
/// section; the fields themselves may be private.
///
///     struct Level {
///       std::string id;
///       int price = 10;
///       JSON_FIELDS(id, price)
///     };
///
/// Where a key differs from its field's name, write the function out instead:
///
///     void ListFields(FieldList& fields) { fields.Add("access_token", accessToken).Add("expires_in", expiresIn); }
///
/// A field may be a number, bool, string, enumeration, another record, `Json`, `BigInt`, `Color`, a glm vector, or a
/// vector, array, optional, shared pointer or text-keyed map of these. For any other type, specialise `JsonCodec`.
/// A record may also have `void Validate() const`, which checked reading calls: see `RequireField`.
#define JSON_FIELDS(...) \
  void ListFields(::Engine::FieldList& jsonFields) { jsonFields.Add(#__VA_ARGS__, __VA_ARGS__); }

/// As `JSON_FIELDS`, after the fields of a base record.
#define JSON_FIELDS_AFTER(Base, ...)                 \
  void ListFields(::Engine::FieldList& jsonFields) { \
    Base::ListFields(jsonFields);                    \
    jsonFields.Add(#__VA_ARGS__, __VA_ARGS__);       \
  }

namespace Engine {

class BigInt;
struct Color;

/// One reading of a document: how strict it is and where it has got to.
class JsonReading {
 public:
  /// Names the member or element being read while it lives.
  class Step {
   public:
    Step(JsonReading& reading, std::string_view key);
    Step(JsonReading& reading, std::size_t index);
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();

   private:
    JsonReading& _reading;
  };

  [[nodiscard]] static JsonReading Lenient() { return {}; }
  [[nodiscard]] static JsonReading Checked(std::string source);

  [[nodiscard]] bool IsChecked() const { return _checked; }
  /// Answers `fits`. A misfit throws in a checked reading, and in any reading when it is the whole document.
  bool Expect(bool fits, const Json& found, std::string_view expected) const;
  /// Throws a `JsonError` that names the source and the current field.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Place {
    std::string_view key;
    std::optional<std::size_t> index;
  };

  bool _checked = false;
  std::string _source;
  std::vector<Place> _path;
};

/// How a type is written and read: `static Json Write(const T&)` and
/// `static void Read(const Json&, T&, JsonReading&)`, which leaves the value alone when the node does not fit.
template <class T>
struct JsonCodec;

/// The fields of one record, with their types erased so that the work is compiled once.
class FieldList {
 public:
  /// `names` holds one key per field, separated by commas.
  template <class... T>
  FieldList& Add(std::string_view names, T&... fields) {
    (AddNext(names, &fields, &WriteField<T>, &ReadField<T>), ...);
    return *this;
  }

  [[nodiscard]] Json Write() const;
  void Read(const Json& json, JsonReading& reading) const;

 private:
  using Writer = Json (*)(const void*);
  using Reader = void (*)(const Json&, void*, JsonReading&);
  struct Field {
    std::string_view name;
    void* address;
    Writer write;
    Reader read;
  };

  template <class T>
  static Json WriteField(const void* field) {
    return JsonCodec<T>::Write(*static_cast<const T*>(field));
  }
  template <class T>
  static void ReadField(const Json& json, void* field, JsonReading& reading) {
    JsonCodec<T>::Read(json, *static_cast<T*>(field), reading);
  }
  void AddNext(std::string_view& names, void* address, Writer write, Reader read);

  std::vector<Field> _fields;
};

template <class T>
[[nodiscard]] Json ToJson(const T& value) {
  return JsonCodec<T>::Write(value);
}
template <class T>
[[nodiscard]] std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

/// Lenient reading, for stored and received data: absent, null and misfitting fields keep what they hold and unknown
/// keys are ignored. Throws `JsonError` only when the document as a whole is of the wrong kind.
template <class T>
void ReadJson(const Json& json, T& value) {
  auto reading = JsonReading::Lenient();
  JsonCodec<T>::Read(json, value, reading);
}
template <class T>
[[nodiscard]] T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}
/// Also throws `JsonError` for text that is not JSON.
template <class T>
[[nodiscard]] T FromJsonText(std::string_view text) {
  return FromJson<T>(Json::Parse(text));
}
template <class T>
[[nodiscard]] std::optional<T> TryFromJsonText(std::string_view text) {
  try {
    return FromJsonText<T>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

/// Checked reading, for assets: absent fields keep their defaults, but an unknown key, a misfit or a failed
/// `Validate` throws a `JsonError` that names `source` and the field.
template <class T>
void ReadJsonChecked(const Json& json, T& value, std::string source) {
  auto reading = JsonReading::Checked(std::move(source));
  JsonCodec<T>::Read(json, value, reading);
}
template <class T>
[[nodiscard]] T FromJsonChecked(const Json& json, std::string source) {
  T value{};
  ReadJsonChecked(json, value, std::move(source));
  return value;
}

/// For a record's `Validate`: `RequireField(price > 0, "price", "must be positive")`.
void RequireField(bool holds, std::string_view field, std::string_view problem);

namespace JsonDetail {

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);
template <class T>
concept BuiltIn = OneOf<T, bool, float, double, std::string, Json, BigInt, Color, glm::vec2, glm::vec3, glm::vec4,
                        glm::ivec2, glm::ivec3>;

bool ReadSigned(const Json& json, std::int64_t& value, std::int64_t min, std::int64_t max, const JsonReading& reading);
bool ReadUnsigned(const Json& json, std::uint64_t& value, std::uint64_t max, const JsonReading& reading);
bool ReadEnum(const Json& json, std::int64_t& number, const EnumTable* table, const JsonReading& reading);
void Validate(const void* record, void (*validate)(const void*), JsonReading& reading);

}  // namespace JsonDetail

/// A `BigInt` is its decimal text; a vector is an array of numbers; a `Color` is [r, g, b, a] and also reads from
/// "#RRGGBB" and "#RRGGBBAA". Vectors and colours also read from objects of their components.
template <JsonDetail::BuiltIn T>
struct JsonCodec<T> {
  static Json Write(const T& value);
  static void Read(const Json& json, T& value, JsonReading& reading);
};

template <std::integral T>
  requires(!std::same_as<T, bool>)
struct JsonCodec<T> {
  static Json Write(T value) { return value; }
  static void Read(const Json& json, T& value, JsonReading& reading) {
    using Limits = std::numeric_limits<T>;
    if constexpr (Limits::is_signed) {
      std::int64_t wide = 0;
      if (JsonDetail::ReadSigned(json, wide, Limits::min(), Limits::max(), reading)) value = static_cast<T>(wide);
    } else {
      std::uint64_t wide = 0;
      if (JsonDetail::ReadUnsigned(json, wide, Limits::max(), reading)) value = static_cast<T>(wide);
    }
  }
};

/// An enumeration is written as its number. One that has `ENUM_NAMES` also reads from a member's name.
template <class T>
  requires std::is_enum_v<T>
struct JsonCodec<T> {
  static Json Write(T value) { return static_cast<std::int64_t>(value); }
  static void Read(const Json& json, T& value, JsonReading& reading) {
    const EnumTable* table = nullptr;
    if constexpr (NamedEnum<T>) table = &EnumTableOf(value);
    std::int64_t number = 0;
    if (JsonDetail::ReadEnum(json, number, table, reading)) value = static_cast<T>(number);
  }
};

template <class T>
  requires requires(T& record, FieldList& fields) { record.ListFields(fields); }
struct JsonCodec<T> {
  static Json Write(const T& record) {
    FieldList fields;
    const_cast<T&>(record).ListFields(fields);  // one list serves both ways; writing changes nothing
    return fields.Write();
  }
  static void Read(const Json& json, T& record, JsonReading& reading) {
    FieldList fields;
    record.ListFields(fields);
    fields.Read(json, reading);
    if constexpr (requires { std::as_const(record).Validate(); }) {
      JsonDetail::Validate(&record, [](const void* read) { static_cast<const T*>(read)->Validate(); }, reading);
    }
  }
};

template <class T>
struct JsonCodec<std::vector<T>> {
  static Json Write(const std::vector<T>& items) {
    Json json = Json::Array();
    for (const T& item : items) json.Add(JsonCodec<T>::Write(item));
    return json;
  }
  static void Read(const Json& json, std::vector<T>& items, JsonReading& reading) {
    if (!reading.Expect(json.IsArray(), json, "a list")) return;
    items.clear();
    for (const Json& node : json.Items()) {
      const JsonReading::Step step(reading, items.size());
      T item{};
      JsonCodec<T>::Read(node, item, reading);
      items.push_back(std::move(item));
    }
  }
};

template <class T, std::size_t Count>
struct JsonCodec<std::array<T, Count>> {
  static Json Write(const std::array<T, Count>& items) {
    Json json = Json::Array();
    for (const T& item : items) json.Add(JsonCodec<T>::Write(item));
    return json;
  }
  static void Read(const Json& json, std::array<T, Count>& items, JsonReading& reading) {
    if (!reading.Expect(json.Items().size() == Count, json, "a list of " + std::to_string(Count))) return;
    for (std::size_t i = 0; i < Count; ++i) {
      const JsonReading::Step step(reading, i);
      JsonCodec<T>::Read(json[i], items[i], reading);
    }
  }
};

/// An absent value is written as null, except that an absent text is written as the empty text, as our stored and
/// wire formats have it.
template <class T>
struct JsonCodec<std::optional<T>> {
  static Json Write(const std::optional<T>& value) {
    if (value) return JsonCodec<T>::Write(*value);
    return std::same_as<T, std::string> ? Json("") : Json();
  }
  static void Read(const Json& json, std::optional<T>& value, JsonReading& reading) {
    if (json.IsNull()) return value.reset();
    JsonCodec<T>::Read(json, value ? *value : value.emplace(T{}), reading);
  }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
  static Json Write(const std::shared_ptr<T>& value) { return value ? JsonCodec<T>::Write(*value) : Json(); }
  static void Read(const Json& json, std::shared_ptr<T>& value, JsonReading& reading) {
    value = json.IsNull() ? nullptr : std::make_shared<T>();
    if (value) JsonCodec<T>::Read(json, *value, reading);
  }
};

/// A text-keyed map is an object.
template <class Map>
  requires std::same_as<typename Map::key_type, std::string> && requires { typename Map::mapped_type; }
struct JsonCodec<Map> {
  using Mapped = typename Map::mapped_type;

  static Json Write(const Map& map) {
    Json json = Json::Object();
    for (const auto& [key, value] : map) json.Set(key, JsonCodec<Mapped>::Write(value));
    return json;
  }
  static void Read(const Json& json, Map& map, JsonReading& reading) {
    if (!reading.Expect(json.IsObject(), json, "an object")) return;
    map.clear();
    for (const auto& [key, node] : json.Members()) {
      const JsonReading::Step step(reading, key);
      JsonCodec<Mapped>::Read(node, map[key], reading);
    }
  }
};

}  // namespace Engine
