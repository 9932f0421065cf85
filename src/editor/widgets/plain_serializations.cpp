/*
 * Builds the widgets for booleans, enumerations, text and vectors. Each constructor makes its
 * controls and subscribes to their change events, which send the edited value to the cell through
 * ChangeValue. DisplayValue goes the other way with silent setters, so that showing a value does
 * not count as an edit. Except in the text field, a value of the wrong type logs a warning and
 * leaves the controls as they are.
 */
#include "editor/widgets/plain_serializations.h"

#include <algorithm>

#include "editor/tree/in_game_editor_cell.h"
#include "editor/widgets/numerics_serialization.h"

namespace Tarnic::InGame::Editor {

BoolSerialization::BoolSerialization(const Theme::Node& root, const std::string& name)
    : _toggle(Tool::AddCheckBox(root, name + "Value").Get()) {
  _toggle->valueChanged.Add(this, [this](bool isOn) { ChangeValue(isOn); });
}

void BoolSerialization::DisplayValue(const Value& value) {
  const bool* isOn = value.GetIf<bool>();
  isOn ? _toggle->SetOnSilently(*isOn) : WarnUnableToCast(value, "bool");
}

EnumSerialization::EnumSerialization(const Theme::Node& root, const std::string& name)
    : _dropdown(Tool::AddDropdown(root, name + "Value").Width(kWideWidth).Get()) {
  // An option's index is also its member's index, because the options were made from the members
  // in order. Needs _type, which the first DisplayValue sets.
  _dropdown->valueChanged.Add(this,
                              [this](int index) { ChangeValue(EnumValue{_type, _type->Members()[index].number}); });
}

void EnumSerialization::DisplayValue(const Value& value) {
  const auto* member = value.GetIf<EnumValue>();
  if (!member) return WarnUnableToCast(value, "Enum");

  // The first value fixes the enumeration and fills the options once; later values are only looked
  // up by name.
  if (!_type) {
    _type = member->table;
    std::vector<std::string> names;
    for (const EnumTable::Member& option : _type->Members()) names.push_back(option.name);
    _dropdown->SetOptions(std::move(names));
  }
  const std::vector<std::string>& names = _dropdown->Options();
  const auto found = std::ranges::find(names, value.ToString());
  // A text that matches no option leaves the selection as it was.
  if (found != names.end()) _dropdown->SetValueSilently(static_cast<int>(found - names.begin()));
}

StringSerialization::StringSerialization(const Theme::Node& root, const std::string& name)
    : _inputField(Tool::AddTextField(root, name + "Value").Width(kWideWidth).Get()) {
  _inputField->valueChanged.Add(this, [this](const std::string& text) { ChangeValue(text); });
}

template <class Vector>
VectorSerialization<Vector>::VectorSerialization(const Theme::Node& root, const std::string& name) {
  Theme::Element(root.GetRect()).Width(kWideWidth);
  for (int axis = 0; axis < kLength; ++axis) {
    // Axes 0, 1 and 2 take X, Y and Z, so the second field of "speed" is named "speedY".
    const std::string letter(1, "XYZ"[axis]);
    _inputFields[axis] = Tool::AddTextField(root, name + letter, letter).Flex().Get();
    _inputFields[axis]->valueChanged.Add(this,
                                         [this, axis](const std::string& text) { OnComponentChanged(axis, text); });
  }
}

template <class Vector>
void VectorSerialization<Vector>::DisplayValue(const Value& value) {
  const auto* vector = value.GetIf<Vector>();
  if (!vector) return WarnUnableToCast(value, "Vector" + std::to_string(kLength));
  // Axes are compared one by one, so a field whose text already denotes its number is not
  // rewritten.
  for (int axis = 0; axis < kLength; ++axis) ShowNumber(*_inputFields[axis], (*vector)[axis]);
}

template <class Vector>
void VectorSerialization<Vector>::SetReadOnly(bool isReadOnly) {
  for (const Ref<TextField>& field : _inputFields) TypeSerialization::SetReadOnly(*field, isReadOnly);
}

template <class Vector>
void VectorSerialization<Vector>::OnComponentChanged(int axis, const std::string& text) const {
  const std::optional<float> component = ParseNumber<float>(text);
  if (!component) return;
  // Starts from the cell's whole vector, so the other axes keep the numbers stored there, whatever
  // their fields say: with (1, 2, 3) in the cell, a 5 typed for axis 1 writes (1, 5, 3).
  auto vector = Reflection::FromValue<Vector>(cell->GetValue());
  vector[axis] = *component;
  ChangeValue(vector);
}

// The template's members are defined in this source file, so a vector type used elsewhere must be
// instantiated here, or it does not link.
template class VectorSerialization<Vec2>;
template class VectorSerialization<Vec3>;

}  // namespace Tarnic::InGame::Editor
