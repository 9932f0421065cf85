/*
 * Builds and lays out the controls that the numeric widgets share and brings their input together.
 * A slider move is turned into text by TextOf and joins typed text in OnInputChanged, which hands
 * it to the subclass through ApplyText; the step buttons go to ChangeShifter instead. Setup fills
 * in bounds, step and visibility, and it reads `cell`, which therefore has to be assigned first.
 */
#include "editor/widgets/base_numerics_serialization.h"

#include <fmt/format.h>

#include <cmath>

#include "editor/tree/in_game_editor_cell.h"

namespace Tarnic::InGame::Editor {
namespace {

constexpr float kFieldWidth = 168;
constexpr float kFieldWidthBesideSlider = 76;
constexpr float kSliderWidthBesideSteps = 120;
/// The handle in the favourites view is a slim bar.
constexpr Vec3 kFavoriteHandleScale{0.15f, 0.75f, 1};

}  // namespace

BaseNumericsSerialization::BaseNumericsSerialization(const Theme::Node& root, const std::string& name, Range range)
    : _range(range) {
  _slider = Tool::AddSlider(root, name + "Slider").Get();
  _shifterMinusButton = Tool::AddIconButton(root, name + "Minus", "minus")
                            .OnClick(this, &BaseNumericsSerialization::DecreaseShifter)
                            .Get();
  _inputField = Tool::AddTextField(root, name + "Value").Get();
  _shifterPlusButton =
      Tool::AddIconButton(root, name + "Plus", "plus").OnClick(this, &BaseNumericsSerialization::IncreaseShifter).Get();

  _inputField->valueChanged.Add(this, &BaseNumericsSerialization::OnInputChanged);
  _slider->valueChanged.Add(this, &BaseNumericsSerialization::OnSliderInputChanged);
}

// Whole numbers print without a fraction so that integer types can parse them: 5.0 gives "5",
// while 2.5 goes to GeneralText. Adding 0.0f turns a negative zero into 0, which would otherwise
// print as "-0".
std::string BaseNumericsSerialization::TextOf(float number) {
  return number == std::trunc(number) ? fmt::format("{:.0f}", number + 0.0f) : GeneralText(number);
}

void BaseNumericsSerialization::Setup(const ParentEditableExposeAttribute& options) {
  TypeSerialization::Setup(options);
  SetupNumerics(options);
}

void BaseNumericsSerialization::SetupNumerics(const ParentEditableExposeAttribute& options) {
  // The mark can narrow the type's range but not widen it: a min of -1000 against a defaultMin of
  // 0 stays 0. The slider takes both ends regardless, while _min and _max stay empty unless the
  // mark uses that bound.
  const float min = std::max(options.min, _range.defaultMin);
  const float max = std::min(options.max, _range.defaultMax);
  if (options.UsesMin()) _min = min;
  if (options.UsesMax()) _max = max;

  _slider->Object().SetActive(options.slider);
  if (options.slider) {
    _slider->SetWholeNumbers(_range.wholeNumbers);
    _slider->SetRange(min, max);
  }
  for (const Ref<Button>& button : {_shifterMinusButton, _shifterPlusButton})
    button->Object().SetActive(options.shifter);
  if (options.shifter) SetShifterValue(TextOf(options.shifterValue));

  // 260 - 76 - 6 leaves 178 for a slider that has no step buttons beside it.
  const float roomForSlider = kWideWidth - kFieldWidthBesideSlider - 6;
  Theme::Element(*_slider).Width(options.shifter ? kSliderWidthBesideSteps : roomForSlider);
  Theme::Element(*_inputField)
      .Width(options.slider    ? kFieldWidthBesideSlider
             : options.shifter ? kFieldWidth
                               : kWideWidth);
  if (!cell->IsInFavoriteView()) return;

  if (options.slider) {
    SceneObject& handle = _slider->GetParts().handle->Object().SetLocalScale(kFavoriteHandleScale);
    handle.Get<UiImage>()->SetBox({});
  }
  if (options.slider || options.shifter) _inputField->GetParts().text->EditStyle().minSize = Tool::kTextSize / 2;
}

void BaseNumericsSerialization::SetReadOnly(bool isReadOnly) {
  for (Control* control : Object().GetAllInChildren<Control>(Inactive::Include)) {
    TypeSerialization::SetReadOnly(*control, isReadOnly);
  }
}

void BaseNumericsSerialization::OnInputChanged(const std::string& text) {
  if (text == "-" || text.ends_with('.')) return;  // more is to come
  // An emptied field is written as 0.
  Guarded([&] { ApplyText(text.empty() ? "0" : text); });
}

}  // namespace Tarnic::InGame::Editor
