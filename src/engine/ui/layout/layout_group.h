#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

enum class LayoutKind { Column, Row, Grid };

/// How a group arranges its children.
struct LayoutSettings {
  LayoutKind kind = LayoutKind::Column;
  float spacing = 0;
  Insets padding;
  /// Where the children go when they leave room.
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// Whether children without a fixed size across the direction fill the group that way.
  bool stretchAcross = true;
  /// A grid has this many cells of equal width in each row; a row is as high as its highest child.
  int columns = 1;
};

/// Places and sizes the active children of its object by their `LayoutHints`, whenever something changes.
class LayoutGroup final : public UiComponent {
 public:
  [[nodiscard]] const LayoutSettings& Settings() const { return _settings; }
  /// The settings, to be changed at once; layout follows.
  LayoutSettings& EditSettings() {
    GetRect().MarkLayoutDirty();
    return _settings;
  }

 private:
  void OnEnable() override { GetRect().MarkLayoutDirty(); }
  void OnDisable() override { GetRect().MarkLayoutDirty(); }
  void OnChildrenChanged() override { GetRect().MarkLayoutDirty(); }

  LayoutSettings _settings;
};

}  // namespace Engine
