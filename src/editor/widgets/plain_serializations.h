/*
 * Declares the widgets that need no bounds or steps. Each holds references to the controls made in
 * its constructor and fills in two hooks of TypeSerialization: DisplayValue shows a value, and the
 * one-argument SetReadOnly passes the controls on to the base's static overload, which locks and
 * colours them.
 */
#pragma once

#include <array>
#include <string>

#include "editor/widgets/type_serialization.h"

namespace Tarnic::InGame::Editor {

/// A check box.
class BoolSerialization final : public TypeSerialization {
 public:
  BoolSerialization(const Theme::Node& root, const std::string& name);
  void DisplayValue(const Value& value) override;

 private:
  // The qualified name is needed, because this override hides the base's two-argument overload.
  void SetReadOnly(bool isReadOnly) override { TypeSerialization::SetReadOnly(*_toggle, isReadOnly); }

  Ref<Toggle> _toggle;
};

/// A drop-down of the members of the enumeration that its first value belongs to.
class EnumSerialization final : public TypeSerialization {
 public:
  EnumSerialization(const Theme::Node& root, const std::string& name);
  void DisplayValue(const Value& value) override;

 private:
  void SetReadOnly(bool isReadOnly) override { TypeSerialization::SetReadOnly(*_dropdown, isReadOnly); }

  Ref<Dropdown> _dropdown;
  // Null until the first EnumValue is shown. The table belongs to someone else.
  const EnumTable* _type = nullptr;
};

/// A text field.
class StringSerialization : public TypeSerialization {
 public:
  StringSerialization(const Theme::Node& root, const std::string& name);
  // Accepts a value of any type, since only its text is used; UnknownSerialization relies on that.
  void DisplayValue(const Value& value) override { _inputField->SetTextSilently(value.ToString()); }

 protected:
  void SetReadOnly(bool isReadOnly) override { TypeSerialization::SetReadOnly(*_inputField, isReadOnly); }

  Ref<TextField> _inputField;
};

/// The text of a value that cannot be edited.
class UnknownSerialization final : public StringSerialization {
 public:
  using StringSerialization::StringSerialization;

 private:
  // Ignores the flag, so the field stays locked for a writable member too, and keeps its normal
  // colours.
  void SetReadOnly(bool /*isReadOnly*/) override { _inputField->SetInteractable(false); }
};

/// A text field for each component.
template <class Vector>
class VectorSerialization final : public TypeSerialization {
 public:
  VectorSerialization(const Theme::Node& root, const std::string& name);
  void DisplayValue(const Value& value) override;

 private:
  static constexpr int kLength = Vector::length();

  void SetReadOnly(bool isReadOnly) override;
  // Const because it changes the cell's value and none of the widget's own members.
  void OnComponentChanged(int axis, const std::string& text) const;

  std::array<Ref<TextField>, kLength> _inputFields;
};

using Vector2Serialization = VectorSerialization<Vec2>;
using Vector3Serialization = VectorSerialization<Vec3>;

}  // namespace Tarnic::InGame::Editor
