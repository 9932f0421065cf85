/*
 * Keeps each node in one variant and converts between its kinds when a value is read. The numeric
 * readers share `AsNumber`, and `AsBool` falls back on it too. Lookups go through `Items` and
 * `Members`, which answer an empty container for a node of another kind, so chained lookups end at
 * one shared null node. Writing works the other way: `Member` and `Add` replace a node of the
 * wrong kind before they fill it.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <ostream>

#include "engine/data/numbers.h"

namespace Engine {
namespace {

// One constant node for every failed lookup, so that `operator[]` can return a reference that
// stays valid.
const Json& Null() {
  static const Json kNull;
  return kNull;
}

// A plain cast of a double that is out of an integer's range is undefined, so integer targets
// saturate instead.
template <class To, class From>
To Convert(From number) {
  if constexpr (std::floating_point<To>) {
    return static_cast<To>(number);
  } else {
    return SaturatingCast<To>(number);
  }
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// Going through the float's own shortest text keeps 0.1f from being written as 0.10000000149011612.
Json::Json(float value) : _node(ParseNumber<double>(ShortestText(value)).value_or(value)) {}
Json::Json(double value) : _node(value) {}
Json::Json(const char* text) : _node(std::string(text)) {}
Json::Json(std::string_view text) : _node(std::string(text)) {}
Json::Json(std::string text) : _node(std::move(text)) {}
Json::Json(Array items) : _node(std::move(items)) {}
Json::Json(Object members) : _node(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// Copies first, because `other` may be a part of this node.
Json& Json::operator=(const Json& other) {
  if (this != &other) *this = Json(other);
  return *this;
}

void Json::SetBool(bool value) { _node = value; }
void Json::SetSigned(std::int64_t value) { _node = value; }

void Json::SetUnsigned(std::uint64_t value) {
  // `operator==` compares the variant's alternatives, so 5 and 5u must both be stored as signed to
  // be equal.
  if (std::in_range<std::int64_t>(value)) return SetSigned(static_cast<std::int64_t>(value));
  _node = value;
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_node); }
bool Json::IsBool() const { return std::holds_alternative<bool>(_node); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(_node); }
bool Json::IsString() const { return std::holds_alternative<std::string>(_node); }
bool Json::IsArray() const { return std::holds_alternative<Array>(_node); }
bool Json::IsObject() const { return std::holds_alternative<Object>(_node); }

bool Json::IsInteger() const {
  return std::holds_alternative<std::int64_t>(_node) || std::holds_alternative<std::uint64_t>(_node);
}

template <class T>
T Json::AsNumber(T fallback) const {
  if (const auto* number = std::get_if<std::int64_t>(&_node)) return Convert<T>(*number);
  if (const auto* number = std::get_if<std::uint64_t>(&_node)) return Convert<T>(*number);
  if (const auto* number = std::get_if<double>(&_node)) return Convert<T>(*number);
  if (const auto* flag = std::get_if<bool>(&_node)) return *flag ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&_node)) {
    // Tries the target type first, because a large integer such as 9007199254740993 would lose its
    // last digit on the way through a double.
    if (const auto exact = ParseNumber<T>(*text)) return *exact;
    if (const auto number = ParseNumber<double>(*text)) return Convert<T>(*number);
  }
  return fallback;
}

bool Json::AsBool(bool fallback) const {
  if (const auto* text = std::get_if<std::string>(&_node)) {
    if (const auto spelled = ParseBool(*text)) return *spelled;
  }
  // A text that spells no boolean may still spell a number, and any number but zero is true. The
  // fallback travels along as 1 or 0.
  return AsDouble(fallback ? 1 : 0) != 0;
}

// The fallback's type selects `T`, and with it the limits at which the conversion stops.
int Json::AsInt(int fallback) const { return AsNumber(fallback); }
std::int64_t Json::AsInt64(std::int64_t fallback) const { return AsNumber(fallback); }
std::uint64_t Json::AsUInt64(std::uint64_t fallback) const { return AsNumber(fallback); }
float Json::AsFloat(float fallback) const { return AsNumber(fallback); }
double Json::AsDouble(double fallback) const { return AsNumber(fallback); }

std::string Json::AsString(std::string_view fallback) const {
  if (const auto* text = std::get_if<std::string>(&_node)) return *text;
  // Numbers and booleans give their JSON text; null, arrays and objects give the fallback.
  return IsNumber() || IsBool() ? Dump() : std::string(fallback);
}

const Json::Array& Json::Items() const {
  static const Array kNone;
  const auto* items = std::get_if<Array>(&_node);
  return items != nullptr ? *items : kNone;
}

const Json::Object& Json::Members() const {
  static const Object kNone;
  const auto* members = std::get_if<Object>(&_node);
  return members != nullptr ? *members : kNone;
}

bool Json::Contains(std::string_view key) const { return Members().Contains(key); }

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Members().Find(key);
  return member != nullptr ? *member : Null();
}

const Json& Json::operator[](std::size_t index) const { return index < Items().size() ? Items()[index] : Null(); }

Json& Json::Member(std::string_view key) {
  if (!IsObject()) _node = Object();
  return std::get<Object>(_node)[std::string(key)];
}

Json& Json::Set(std::string_view key, Json value) {
  Member(key) = std::move(value);
  return *this;
}

// The check comes first because `std::get` throws for another alternative.
bool Json::Remove(std::string_view key) { return IsObject() && std::get<Object>(_node).Remove(key); }

Json& Json::Add(Json item) {
  if (!IsArray()) _node = Array();
  // Growing the vector may move its elements, so references to earlier ones must not be kept
  // across this call. The item itself came by value and may be a copy of one of them.
  std::get<Array>(_node).push_back(std::move(item));
  return *this;
}

void Json::Merge(const Json& overlay) {
  if (!IsObject() || !overlay.IsObject()) {
    *this = overlay;
    return;
  }
  // A missing member is created as null, which the nested call then replaces. {"a": {"x": 1}}
  // overlaid with {"a": {"y": 2}} keeps both x and y, while arrays are replaced whole and a null
  // in the overlay overwrites.
  for (const auto& [key, value] : overlay.Members()) Member(key).Merge(value);
}

bool Json::operator==(const Json& other) const {
  // Makes 1 equal 1.0, which the variant would keep apart. Only this mixed case goes through
  // doubles; two integers are compared exactly.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
  return _node == other._node;
}

std::ostream& operator<<(std::ostream& stream, const Json& json) { return stream << json.Dump(); }

}  // namespace Engine
