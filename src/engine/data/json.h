#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/data/ordered_map.h"

namespace Engine {

/// Text that is not JSON, or JSON that does not fit the record it is read into.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON document or one node of it. Members keep their order and 64-bit integers are exact. Reading never throws:
/// a missing member is null, so `document["a"][0]["b"].AsInt()` is safe on any document.
/// Build with `Json::Object{{"ok", true}, {"ids", Json::Array{1, 2}}}`. For records, see `json_fields.h`.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = OrderedMap<std::string, Json>;
  static constexpr int kMaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  template <std::integral T>
  Json(T value) : Json() {
    if constexpr (std::same_as<T, bool>)
      SetBool(value);
    else if constexpr (std::signed_integral<T>)
      SetSigned(value);
    else
      SetUnsigned(value);
  }
  Json(float value);
  Json(double value);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(Array items);
  Json(Object members);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  /// Throws `JsonError`, with the line and column, for malformed text or nesting beyond `kMaxDepth`.
  [[nodiscard]] static Json Parse(std::string_view text);
  [[nodiscard]] static std::optional<Json> TryParse(std::string_view text);
  /// Compact text. Floats take their shortest form; NaN and the infinities are written as null.
  [[nodiscard]] std::string Dump() const;
  /// Indented text, for files that people read.
  [[nodiscard]] std::string DumpPretty() const;

  [[nodiscard]] bool IsNull() const;
  [[nodiscard]] bool IsBool() const;
  [[nodiscard]] bool IsNumber() const;
  [[nodiscard]] bool IsInteger() const;
  [[nodiscard]] bool IsString() const;
  [[nodiscard]] bool IsArray() const;
  [[nodiscard]] bool IsObject() const;

  /// The node's value, or the fallback when it has none of that kind. Numbers, booleans and texts that spell them
  /// convert to one another; integers are truncated and stop at their type's limits.
  [[nodiscard]] bool AsBool(bool fallback = false) const;
  [[nodiscard]] int AsInt(int fallback = 0) const;
  [[nodiscard]] std::int64_t AsInt64(std::int64_t fallback = 0) const;
  [[nodiscard]] std::uint64_t AsUInt64(std::uint64_t fallback = 0) const;
  [[nodiscard]] float AsFloat(float fallback = 0) const;
  [[nodiscard]] double AsDouble(double fallback = 0) const;
  [[nodiscard]] std::string AsString(std::string_view fallback = {}) const;

  /// The elements of an array or the members of an object; empty for any other node.
  [[nodiscard]] const Array& Items() const;
  [[nodiscard]] const Object& Members() const;
  [[nodiscard]] bool Contains(std::string_view key) const;
  /// The member or element, or null. To write one, use `Set`, `Member` or `Add`.
  [[nodiscard]] const Json& operator[](std::string_view key) const;
  [[nodiscard]] const Json& operator[](std::size_t index) const;

  /// The member, created as null when missing. A node that is not an object first becomes an empty one.
  Json& Member(std::string_view key);
  /// Sets a member as `Member` would and answers this node, for chaining.
  Json& Set(std::string_view key, Json value);
  bool Remove(std::string_view key);
  /// Appends an element. A node that is not an array first becomes an empty one.
  Json& Add(Json item);
  /// Lays another document over this one: objects merge member by member, anything else replaces.
  void Merge(const Json& overlay);

  [[nodiscard]] bool operator==(const Json& other) const;

 private:
  void SetBool(bool value);
  void SetSigned(std::int64_t value);
  void SetUnsigned(std::uint64_t value);
  template <class T>
  [[nodiscard]] T AsNumber(T fallback) const;

  // The unsigned alternative holds only what the signed one cannot.
  std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> _node;
};

/// Writes `Dump`.
std::ostream& operator<<(std::ostream& stream, const Json& json);

}  // namespace Engine
