#pragma once

#include <string>
#include <string_view>

#include "editor/style/tool_kit.h"
#include "engine/core/routine.h"
#include "engine/core/waits.h"
#include "framework/reflection/type_info.h"

namespace Tarnic::InGame::Editor {

class InGameEditorCell;

/// The widget in a row that shows its value and writes what is edited back through the row.
class TypeSerialization : public Component {
 public:
  static constexpr Color readOnlyBgColor = Color::Hex(0x3F3D3F);
  static constexpr Color readOnlyTextcolor = Color::Hex(0x6A6A6A);

  Ref<InGameEditorCell> cell;

  /// Takes the member's value options, once, when the row is made.
  virtual void Setup(const ParentEditableExposeAttribute& options) { SetReadOnly(options.readOnly); }
  /// Never writes.
  virtual void DisplayValue(const Value& value) = 0;
  void ChangeValue(const Value& value) const;

 protected:
  /// The room that a wide widget takes in its row.
  static constexpr float kWideWidth = 260;

  virtual void SetReadOnly(bool isReadOnly) = 0;

  /// Locks a control and gives its ground and what is on it the read-only colours; or unlocks it.
  static void SetReadOnly(Control& control, bool isReadOnly);
  static void WarnUnableToCast(const Value& value, std::string_view typeName);

 private:
  void OnEnable() override;
  Routine AutoUpdate(Wait pause);
};

/// Builds the widget for values of `type` under `holder`. Its controls are named after the member: "speedValue".
TypeSerialization& AddValueWidget(const Theme::Node& holder, const std::string& name,
                                  const Reflection::ValueType& type);

}  // namespace Tarnic::InGame::Editor
