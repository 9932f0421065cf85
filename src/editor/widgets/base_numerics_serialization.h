#pragma once

#include <optional>
#include <string>

#include "editor/widgets/type_serialization.h"

namespace Tarnic::InGame::Editor {

/// A number as text, with a slider and step buttons where the member's mark asks for them.
class BaseNumericsSerialization : public TypeSerialization {
 public:
  void Setup(const ParentEditableExposeAttribute& options) final;

 protected:
  /// What sets one numeric type apart, as far as the controls care.
  struct Range {
    float defaultMin;
    float defaultMax;
    bool wholeNumbers;
  };

  BaseNumericsSerialization(const Theme::Node& root, const std::string& name, Range range);

  /// A bound, a step or the slider's value as a text that a whole-number type reads when it has no fraction.
  [[nodiscard]] static std::string TextOf(float number);

  /// Writes the number that the text spells.
  virtual void ApplyText(const std::string& text) = 0;
  virtual void SetShifterValue(const std::string& text) = 0;
  virtual void ChangeShifter(bool isIncrease) = 0;

  Ref<TextField> _inputField;
  Ref<Slider> _slider;
  std::optional<float> _min;
  std::optional<float> _max;

 private:
  void SetupNumerics(const ParentEditableExposeAttribute& options);
  void SetReadOnly(bool isReadOnly) final;
  void OnInputChanged(const std::string& text);
  void OnSliderInputChanged(float value) { OnInputChanged(TextOf(value)); }
  void IncreaseShifter() { ChangeShifter(true); }
  void DecreaseShifter() { ChangeShifter(false); }

  Range _range;
  Ref<Button> _shifterMinusButton;
  Ref<Button> _shifterPlusButton;
};

}  // namespace Tarnic::InGame::Editor
