/*
 * Fills, compares and prints a variant that holds one of a fixed set of types. The constructors
 * decide which alternative is held, and that choice governs the rest: printing picks its format by
 * it, and equality demands that it match. Only `AsDouble` looks across the number types, as the
 * common step for the numeric conversions of `As`.
 */
#include "engine/data/value.h"

#include <fmt/format.h>

#include <ostream>

namespace Engine {
namespace {

// `std::visit` picks the overload by the held type, so a new alternative in `Variant` needs one
// here too.
struct InvariantText {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(bool value) const { return BoolText(value); }
  std::string operator()(std::int64_t value) const { return std::to_string(value); }
  std::string operator()(std::uint64_t value) const { return std::to_string(value); }
  std::string operator()(float value) const { return GeneralText(value); }
  std::string operator()(double value) const { return ShortestText(value); }
  std::string operator()(const std::string& value) const { return value; }
  std::string operator()(const BigInt& value) const { return value.ToString(); }
  // The table must be set; a default-made `EnumValue` has none.
  std::string operator()(const EnumValue& value) const { return value.table->NameOf(value.number); }
  std::string operator()(const DateTimeOffset& value) const { return value.ToString(); }
  std::string operator()(glm::vec2 value) const { return fmt::format("({:.2f}, {:.2f})", value.x, value.y); }
  std::string operator()(glm::vec3 value) const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
  }
};

}  // namespace

Value::Value() = default;
// Leaves `_held` at its first alternative, which is what `IsNull` tests for.
Value::Value(std::nullptr_t) {}
Value::Value(std::nullopt_t) {}
// The `Held` tag leads here from the public integer template, which would otherwise match again
// and call itself.
Value::Value(bool value, Held) : _held(value) {}
Value::Value(std::int64_t value, Held) : _held(value) {}
Value::Value(std::uint64_t value, Held) : _held(value) {}
Value::Value(float value) : _held(value) {}
Value::Value(double value) : _held(value) {}
// `text` must not be null. Without this overload a literal would fit `std::string_view` and
// `std::string` equally well and not compile.
Value::Value(const char* text) : _held(std::string(text)) {}
Value::Value(std::string_view text) : _held(std::string(text)) {}
Value::Value(std::string text) : _held(std::move(text)) {}
Value::Value(BigInt value) : _held(std::move(value)) {}
Value::Value(EnumValue value) : _held(value) {}
Value::Value(DateTimeOffset value) : _held(value) {}
Value::Value(glm::vec2 value) : _held(value) {}
Value::Value(glm::vec3 value) : _held(value) {}
Value::Value(const Value& other) = default;
// The source keeps its kind and does not turn null.
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// A `bool` or a `BigInt` is not taken for a number here. Integers beyond 2^53 may be rounded,
// which is why `As` reads them directly when an integer is wanted.
std::optional<double> Value::AsDouble() const {
  if (const auto* number = GetIf<double>()) return *number;
  if (const auto* number = GetIf<float>()) return *number;
  if (const auto* number = GetIf<std::int64_t>()) return static_cast<double>(*number);
  if (const auto* number = GetIf<std::uint64_t>()) return static_cast<double>(*number);
  return std::nullopt;
}

std::string Value::ToString() const { return std::visit(InvariantText{}, _held); }

// The kinds must match before the contents count: the integer 1 differs from the double 1.0.
bool Value::operator==(const Value& other) const { return _held == other._held; }

std::ostream& operator<<(std::ostream& stream, const Value& value) { return stream << value.ToString(); }

}  // namespace Engine
