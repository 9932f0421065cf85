/*
 * Implements the numeric widget once for integer, floating-point and decimal types. Text from the
 * field or the slider is parsed, clamped to the type and then to the optional bounds, written to
 * the cell and shown again in both controls through their silent setters. A step button starts
 * from the field's current text, adds or subtracts the step, clamps again and leaves by the same
 * SetValue.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "editor/tree/in_game_editor_cell.h"
#include "editor/widgets/base_numerics_serialization.h"

namespace Tarnic::InGame::Editor {

/// Leaves alone a text that already denotes the number, which may be the "1.0" on the way to "1.05".
template <class T>
void ShowNumber(TextField& field, T number) {
  if (StringExtensions::ParseExact<T>(field.Text()) == number) return;
  field.SetTextSilently(Reflection::ToValue(number).ToString());
}

/// The widget of one numeric type; `long double` stands for the decimal type.
template <class T>
class NumericsSerialization final : public BaseNumericsSerialization {
 public:
  NumericsSerialization(const Theme::Node& root, const std::string& name)
      : BaseNumericsSerialization(root, name, {GetFloatValue(kLowest), GetFloatValue(kHighest), std::integral<T>}) {}

  void DisplayValue(const Value& value) override {
    // The alternative held must be the very one that a T is stored as; other values get a warning
    // and are not converted.
    const bool isOfType = value.Get().index() == Reflection::ToValue(T{}).Get().index();
    isOfType ? Show(*value.As<T>()) : WarnUnableToCast(value, Reflection::FullNameOf<T>());
  }

 private:
  static constexpr bool kIsDecimal = std::same_as<T, long double>;
  // A long double reaches far beyond the limits wanted for the decimal type, so these are set by
  // hand at plus and minus 2 to the 96th.
  static constexpr T kHighest = [] {
    if constexpr (kIsDecimal)
      return 0x1p96L;
    else
      return std::numeric_limits<T>::max();
  }();
  // Not min(), which for floating-point types is the smallest positive normal number.
  static constexpr T kLowest = kIsDecimal ? -kHighest : std::numeric_limits<T>::lowest();

  static float GetFloatValue(T value) {
    using Mark = ParentEditableExposeAttribute;
    // Clamps before narrowing, because a double beyond float's range has no defined conversion to
    // float.
    return static_cast<float>(std::clamp<long double>(value, Mark::kLowest, Mark::kHighest));
  }

  /// Beyond the type's range it is the nearest limit. Nothing, with an error, for a text that is no number.
  static std::optional<T> Parse(const std::string& text) {
    T value{};
    if (StringExtensions::TryParse(text, value)) return std::clamp(value, kLowest, kHighest);
    Log::Error(fmt::format("Couldn't parse '{}' to {}", text, Reflection::FullNameOf<T>()));
    return std::nullopt;
  }

  /// Throws when the bound that applies is no T.
  [[nodiscard]] T ClampValue(T value) const {
    // Compares as float but returns the bound parsed as T: with _max at 10, an int32_t of 12
    // becomes the text "10" and then 10.
    if (_min && GetFloatValue(value) < *_min) return StringExtensions::Parse<T>(TextOf(*_min));
    if (_max && GetFloatValue(value) > *_max) return StringExtensions::Parse<T>(TextOf(*_max));
    return value;
  }

  [[nodiscard]] std::optional<T> GetValue(const std::string& text) const {
    const std::optional<T> value = Parse(text);
    return value ? std::optional(ClampValue(*value)) : std::nullopt;
  }

  void SetValue(T value) {
    ChangeValue(Reflection::ToValue(value));
    Show(value);
  }

  void Show(T value) {
    ShowNumber(*_inputField, value);
    _slider->SetValueSilently(GetFloatValue(value));
  }

  void ApplyText(const std::string& text) override {
    // A parameter's text skips both the type's limits and the mark's bounds.
    const std::optional<T> value = cell->IsParameter() ? StringExtensions::Parse<T>(text) : GetValue(text);
    if (value) SetValue(*value);
  }

  // A step that does not parse becomes 0, so the buttons then add nothing.
  void SetShifterValue(const std::string& text) override { _shifterTValue = Parse(text).value_or(T{}); }

  void ChangeShifter(bool isIncrease) override {
    try {
      // Clamped before and after the step: with _max at 10 and a step of 3, 9 becomes 12 and then
      // 10.
      if (const std::optional<T> value = GetValue(_inputField->Text())) SetValue(ClampValue(Step(*value, isIncrease)));
    } catch (const std::exception& error) {
      if (sizeof(T) > sizeof(int16_t)) Log::Exception(error);
    }
  }

  /// Whole numbers wrap around at their limits.
  [[nodiscard]] T Step(T value, bool isIncrease) const {
    using Wide = std::conditional_t<std::integral<T>, uint64_t, T>;
    // Unsigned 64-bit arithmetic wraps by definition, where signed overflow would be undefined,
    // and the cast back keeps the low bits. For int8_t, 127 + 1 gives 128, which returns as -128;
    // for uint8_t, 0 - 1 returns as 255.
    const Wide step = +_shifterTValue;
    const Wide start = +value;
    const T result = static_cast<T>(isIncrease ? start + step : start - step);
    // Long double would carry on past these limits without a sign, so they are tested here.
    // ChangeShifter catches the exception and the field keeps its text.
    if (kIsDecimal && (result < kLowest || result > kHighest))
      throw std::overflow_error("The decimal value overflows.");
    return result;
  }

  T _shifterTValue{};
};

using ByteSerialization = NumericsSerialization<uint8_t>;
using SbyteSerialization = NumericsSerialization<int8_t>;
using ShortSerialization = NumericsSerialization<int16_t>;
using UshortSerialization = NumericsSerialization<uint16_t>;
using IntSerialization = NumericsSerialization<int32_t>;
using UintSerialization = NumericsSerialization<uint32_t>;
using LongSerialization = NumericsSerialization<int64_t>;
using UlongSerialization = NumericsSerialization<uint64_t>;
using FloatSerialization = NumericsSerialization<float>;
using DoubleSerialization = NumericsSerialization<double>;
using DecimalSerialization = NumericsSerialization<long double>;

}  // namespace Tarnic::InGame::Editor
