/*
 * Converts built-in types and records to JSON and back. A `FieldList` ties each field's name to
 * its address and its two conversion functions, and its `Read` hands every known member of an
 * object to the matching reader. Meanwhile `JsonReading` carries the path to the node being read,
 * which scoped `Step` objects extend and shorten. A checked reading throws at the first misfit and
 * names that path; a lenient one converts what it can and otherwise mostly leaves values as they
 * were.
 */
#include "engine/data/json_fields.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/data/big_int.h"
#include "engine/data/color_text.h"
#include "engine/data/numbers.h"
#include "engine/data/text.h"

namespace Engine {
namespace {

// Limits how much of a found value an error message quotes.
constexpr std::size_t kQuotedBytes = 40;

/// A failed `RequireField`, on its way to the reading that knows the file.
class FieldError : public JsonError {
 public:
  FieldError(std::string_view fieldName, std::string_view problemText)
      : JsonError(fmt::format("field '{}': {}", fieldName, problemText)), field(fieldName), problem(problemText) {}

  // Kept apart from the message so that `Validate` can put the field on the path and compose the
  // full message itself.
  std::string field;
  std::string problem;
};

std::string Describe(const Json& json) {
  if (json.IsObject()) return "an object";
  if (json.IsArray()) return fmt::format("a list of {}", json.Items().size());
  return std::string(Text::TruncateBytes(json.Dump(), kQuotedBytes));
}

/// Whether a lenient reading can make a number of the node.
bool SpellsNumber(const Json& json) { return !std::isnan(json.AsDouble(std::nan(""))); }

void ReadValue(const Json& json, bool& value, JsonReading& reading) {
  reading.Expect(json.IsBool(), json, "true or false");
  // The present value serves as the fallback, so a node that cannot be converted leaves it
  // unchanged. The number and text readers below do the same.
  value = json.AsBool(value);
}

template <std::floating_point T>
void ReadValue(const Json& json, T& value, JsonReading& reading) {
  constexpr double kLimit = std::numeric_limits<T>::max();
  const double number = json.AsDouble(value);
  // The shortest text of the largest float lies a hair above it.
  reading.Expect(json.IsNumber() && std::abs(number) / kLimit < 1.0000001, json, "a number");
  // Casting a double beyond the float range would be undefined, so where a lenient reading goes
  // on, 1e300 becomes the largest float.
  value = static_cast<T>(std::clamp(number, -kLimit, kLimit));
}

void ReadValue(const Json& json, std::string& value, JsonReading& reading) {
  reading.Expect(json.IsString(), json, "a text");
  value = json.AsString(value);
}

void ReadValue(const Json& json, Json& value, JsonReading& /*reading*/) { value = json; }

void ReadValue(const Json& json, BigInt& value, JsonReading& reading) {
  // `AsString` gives the digits of a number node too, so both 12 and "12" can be read.
  const auto parsed = BigInt::Parse(json.AsString());
  reading.Expect(parsed.has_value(), json, "a whole number");
  if (parsed) value = *parsed;
}

/// Reads [1, 2] or {"x": 1, "y": 2}, where `names` holds one letter per component.
template <class Vector>
void ReadComponents(const Json& json, Vector& value, std::string_view names, JsonReading& reading) {
  FieldList fields;
  // The fields point straight into `value`, so an object that names only "y" leaves the other
  // components alone.
  for (std::size_t i = 0; i < names.size(); ++i) fields.Add(names.substr(i, 1), value[static_cast<int>(i)]);
  if (json.IsObject()) return fields.Read(json, reading);

  // A list of the wrong length changes nothing, rather than filling the first few components.
  if (!reading.Expect(json.Items().size() == names.size(), json, fmt::format("{} numbers", names.size()))) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const JsonReading::Step step(reading, i);
    JsonCodec<typename Vector::value_type>::Read(json[i], value[static_cast<int>(i)], reading);
  }
}

template <int Length, class T>
void ReadValue(const Json& json, glm::vec<Length, T>& value, JsonReading& reading) {
  // Takes the first `Length` letters, so a vector of two reads "xy".
  ReadComponents(json, value, std::string_view("xyzw", Length), reading);
}

void ReadValue(const Json& json, Color& value, JsonReading& reading) {
  if (json.IsString()) {
    const auto parsed = ParseColor(json.AsString());
    reading.Expect(parsed.has_value(), json, "a colour such as \"#FFAA00\"");
    if (parsed) value = *parsed;
    return;
  }
  // Three numbers mean full opacity. An object has no items and so takes the "rgba" way, where a
  // channel it does not name keeps its present value.
  const bool opaque = json.Items().size() == 3;
  glm::vec4 channels(value.r, value.g, value.b, opaque ? 1.0f : value.a);
  ReadComponents(json, channels, opaque ? "rgb" : "rgba", reading);
  value = {channels.r, channels.g, channels.b, channels.a};
}

template <class T>
Json WriteValue(const T& value) {
  return value;
}

// Written as text, because a number node holds integers of 64 bits at most.
Json WriteValue(const BigInt& value) { return value.ToString(); }

Json WriteValue(const Color& value) { return Json::Array{value.r, value.g, value.b, value.a}; }

template <int Length, class T>
Json WriteValue(const glm::vec<Length, T>& value) {
  Json json;
  for (int i = 0; i < Length; ++i) json.Add(value[i]);
  return json;
}

}  // namespace

// A step stands for one level of the path as long as it lives. The destructor removes the last
// entry, whichever it is, so steps must end in the reverse order of their making, as nested locals
// do.
JsonReading::Step::Step(JsonReading& reading, std::string_view key) : _reading(reading) {
  reading._path.push_back({key, std::nullopt});
}

JsonReading::Step::Step(JsonReading& reading, std::size_t index) : _reading(reading) {
  reading._path.push_back({{}, index});
}

JsonReading::Step::~Step() { _reading._path.pop_back(); }

JsonReading JsonReading::Checked(std::string source) {
  JsonReading reading;
  reading._checked = true;
  reading._source = std::move(source);
  return reading;
}

bool JsonReading::Expect(bool fits, const Json& found, std::string_view expected) const {
  // A misfit at the root throws even in a lenient reading. Further down, a lenient reading gets
  // false and the caller decides what to keep.
  if (!fits && (_checked || _path.empty())) Fail(fmt::format("expected {}, found {}", expected, Describe(found)));
  return fits;
}

void JsonReading::Fail(std::string_view problem) const {
  std::string field;
  for (const Place& place : _path) {
    // The keys "items" and "name" with index 2 between them give "items[2].name".
    field += place.index ? fmt::format("[{}]", *place.index) : fmt::format("{}{}", field.empty() ? "" : ".", place.key);
  }
  std::string message = _source.empty() ? "" : _source + ": ";
  if (!field.empty()) message += fmt::format("field '{}': ", field);
  throw JsonError(message.append(problem));
}

// Cuts one name off the front of the comma-separated list, so fields must be added in the order of
// their names. The address is kept as it is, and the record must outlive the list.
void FieldList::AddNext(std::string_view& names, void* address, Writer write, Reader read) {
  const std::size_t end = std::min(names.find(','), names.size());
  _fields.push_back({Text::Trim(names.substr(0, end)), address, write, read});
  // The last name has no comma after it; the limit keeps the removal from running past the end.
  names.remove_prefix(std::min(end + 1, names.size()));
}

Json FieldList::Write() const {
  // Starts as an object so that a record without fields gives {} and not null.
  Json json = Json::Object();
  for (const Field& field : _fields) json.Set(field.name, field.write(field.address));
  return json;
}

void FieldList::Read(const Json& json, JsonReading& reading) const {
  if (!reading.Expect(json.IsObject(), json, "an object")) return;
  // Goes by the document's members and not by the fields, so a field that the document leaves out
  // keeps its value.
  for (const auto& [key, node] : json.Members()) {
    // Entered before the lookup, so that the message about an unknown field names it in its path.
    const JsonReading::Step step(reading, key);
    const auto field = std::ranges::find(_fields, std::string_view(key), &Field::name);
    if (field != _fields.end()) {
      field->read(node, field->address, reading);
    } else if (reading.IsChecked()) {
      std::vector<std::string> known;
      for (const Field& each : _fields) known.emplace_back(each.name);
      reading.Fail("no such field (there are " + Text::Join(known, ", ") + ")");
    }
  }
}

void RequireField(bool holds, std::string_view field, std::string_view problem) {
  // `JsonDetail::Validate` catches this and adds the path; thrown anywhere else, it passes as an
  // ordinary `JsonError`.
  if (!holds) throw FieldError(field, problem);
}

bool JsonDetail::ReadSigned(const Json& json, std::int64_t& value, std::int64_t min, std::int64_t max,
                            const JsonReading& reading) {
  value = std::clamp(json.AsInt64(), min, max);
  // Comparing the node with the clamped result tests kind and range at once: with a maximum of
  // 255, 300 becomes 255 and differs, 2.5 becomes 2 and differs, but 2.0 equals 2. A lenient
  // reading still accepts the clamped or truncated number, and gets false only when the node
  // spells no number.
  return reading.Expect(json == Json(value), json, "a whole number in range") || SpellsNumber(json);
}

bool JsonDetail::ReadUnsigned(const Json& json, std::uint64_t& value, std::uint64_t max, const JsonReading& reading) {
  // A negative number stops at 0, so -1 differs from the result and counts as a misfit.
  value = std::min(json.AsUInt64(), max);
  return reading.Expect(json == Json(value), json, "a whole number from 0, in range") || SpellsNumber(json);
}

bool JsonDetail::ReadEnum(const Json& json, std::int64_t& number, const EnumTable* table, const JsonReading& reading) {
  if (table == nullptr) {
    number = json.AsInt64();
    return reading.Expect(json.IsInteger(), json, "a whole number");
  }
  const auto named = table->NumberOf(json.AsString());
  number = named.value_or(json.AsInt64());
  // A name always fits. A number that no member has passes only in a lenient reading, and a text
  // of digits such as "3" is not taken as a number.
  if (named || (json.IsInteger() && (!reading.IsChecked() || table->Has(number)))) return true;

  std::vector<std::string> names;
  for (const EnumTable::Member& member : table->Members()) names.push_back(member.name);
  return reading.Expect(false, json, "one of " + Text::Join(names, ", "));
}

void JsonDetail::Validate(const void* record, void (*validate)(const void*), JsonReading& reading) {
  // A lenient reading skips the record's own rules.
  if (!reading.IsChecked()) return;
  try {
    validate(record);
  } catch (const FieldError& error) {
    // Adds the field to the steps still open around the record, so the message gives its full
    // place in the document.
    const JsonReading::Step step(reading, error.field);
    reading.Fail(error.problem);
  }
}

template <JsonDetail::BuiltIn T>
Json JsonCodec<T>::Write(const T& value) {
  return WriteValue(value);
}

template <JsonDetail::BuiltIn T>
void JsonCodec<T>::Read(const Json& json, T& value, JsonReading& reading) {
  ReadValue(json, value, reading);
}

// The bodies of `Read` and `Write` are defined in this source file, so a built-in type needs its
// instantiation here for other sources to link against.
template struct JsonCodec<bool>;
template struct JsonCodec<float>;
template struct JsonCodec<double>;
template struct JsonCodec<std::string>;
template struct JsonCodec<Json>;
template struct JsonCodec<BigInt>;
template struct JsonCodec<Color>;
template struct JsonCodec<glm::vec2>;
template struct JsonCodec<glm::vec3>;
template struct JsonCodec<glm::vec4>;
template struct JsonCodec<glm::ivec2>;
template struct JsonCodec<glm::ivec3>;

}  // namespace Engine
