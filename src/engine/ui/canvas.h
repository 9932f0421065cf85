#pragma once

#include <string>

#include "engine/ui/ui_rect.h"

namespace Engine {

/// The top of a tree of UI. A root canvas covers the screen; one nested in another keeps its rect and only lifts its
/// tree to another sort order, clear of any clipping.
class Canvas final : public UiComponent {
 public:
  /// A new root object in the active scene.
  static Canvas& Create(std::string name, int sortOrder = 0);

  /// Higher orders are drawn later and touched first; among equals, the one enabled last is on top.
  [[nodiscard]] int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }

  /// A root canvas scales so that this much always fits; the screen's shape adds room in one direction. Without a
  /// reference size a unit is a pixel. It never scales below `leastScale`: a screen too small for the reference at
  /// that scale gets less room instead of smaller letters.
  void SetReferenceSize(Vec2 size, float leastScale = 0);

  /// Screen pixels per unit.
  [[nodiscard]] float ScaleFactor() const;

  /// The outermost canvas at or above the rect, or null.
  [[nodiscard]] static Canvas* RootOf(const UiRect& rect);

  /// Follows the screen's size. The UI system calls it every frame.
  void FitScreen();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnHierarchyChanged() override { Refit(); }
  void Refit();

  int _sortOrder = 0;
  std::optional<Vec2> _referenceSize;
  float _leastScale = 0;
  float _scaleFactor = 1;
  std::optional<Vec2> _fittedScreen;
};

}  // namespace Engine
