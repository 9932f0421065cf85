#pragma once

#include "presentation/theme/theme.h"

// The kit's fields in other colours and sizes than the game's.

namespace Tarnic::Theme {

/// How text fields and drop-downs look.
struct FieldLook {
  BoxStyle box;
  TextStyle text;
  float height = 0;
  /// Between the frame and the text.
  float margin = 0;
  float optionHeight = 0;
  Color hint;
  /// The frame while the text is being edited.
  Color editing;
  /// The ground of the chosen option.
  Color chosen;
  /// The drop-down's arrow and its list's scroll bar.
  Color marks;
};

Element<Dropdown> AddDropdown(const Node& parent, const std::string& name, const FieldLook& look);
Element<TextField> AddTextField(const Node& parent, const std::string& name, const std::string& placeholder,
                                const FieldLook& look);
void TintScrollBar(const ScrollView& view, Color color);

/// Makes the node a control that fades while it is not interactable.
template <class T>
Element<T> MakeControl(const Node& node) {
  constexpr float kDisabledAlpha = 0.5f;
  CatchTouches(node);
  auto& control = node.Add<T>();
  auto& group = node.Add<CanvasGroup>();
  control.stateChanged.Add(&group, [&] { group.SetAlpha(control.Interactable() ? 1 : kDisabledAlpha); });
  return Element(control);
}

}  // namespace Tarnic::Theme
