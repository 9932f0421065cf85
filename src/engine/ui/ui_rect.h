#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;

/// Bottom left, top left, top right, bottom right.
[[nodiscard]] inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

/// Margins on the four sides of a rectangle.
struct Insets {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical) : Insets(horizontal, horizontal, vertical, vertical) {}
  constexpr Insets(float left, float right, float top, float bottom)
      : left(left), right(right), top(top), bottom(bottom) {}

  [[nodiscard]] Vec2 Total() const { return {left + right, top + bottom}; }
  [[nodiscard]] Rect Inside(const Rect& rect) const {
    return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
  }
};

/// What a rect asks of layout. Without a fixed `width` or `height` it wants the size of its content (a label's text,
/// a group's children), and without content the size that it has.
struct LayoutHints {
  std::optional<float> width;
  std::optional<float> height;
  /// Above 0, it takes this share of the room that its siblings leave along the row or column.
  float flex = 0;
  /// Placed by its anchors even inside a layout group.
  bool ignoreLayout = false;
  /// Whether it resizes itself to its content. Only needed where no layout group places it.
  bool fitWidth = false;
  bool fitHeight = false;
  /// The most width that its content may ask for.
  std::optional<float> maxWidth;
  /// Whether fitted to its content or of a fixed height, it leaves this much of its parent's height free, so that a
  /// short screen squeezes what `shrinks` inside it rather than push it off the screen.
  std::optional<float> parentHeightLeftFree;
  /// In a row or column that lacks room, it gives up its length, fixed or not, before the others.
  bool shrinks = false;
};

/// The rectangle of a UI object, y up. Anchors are fractions of the parent's rectangle; the pivot, a fraction of its
/// own, is where the object's local position lies, so moving, scaling and turning the object works as on any other.
/// The world space of the UI is screen pixels.
class UiRect final : public Component {
 public:
  /// A new object with a rect of 100 by 100 in the middle of `parent`.
  static UiRect& Create(std::string name, SceneObject& parent);

  [[nodiscard]] Vec2 AnchorMin() const { return _anchorMin; }
  [[nodiscard]] Vec2 AnchorMax() const { return _anchorMax; }
  [[nodiscard]] Vec2 Pivot() const { return _pivot; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
  void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
  void SetPivot(Vec2 pivot);

  /// The pivot's offset from the matching point between the anchors.
  [[nodiscard]] Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// How much larger it is than the rectangle between its anchors: its size, when they coincide.
  [[nodiscard]] Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  /// The lower left corner's offset from the minimum anchor, and the upper right one's from the maximum anchor.
  [[nodiscard]] Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  [[nodiscard]] Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

  /// Puts both anchors and the pivot on one point of the parent, then moves by `offset`.
  void Pin(Vec2 point, Vec2 offset = {0, 0});
  /// Fills the parent, less the margins.
  void Stretch(Insets margins = {});

  [[nodiscard]] Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);

  /// The rectangle about the pivot, in its own units.
  [[nodiscard]] Rect LocalRect() const;
  /// Bottom left, top left, top right, bottom right, in screen pixels.
  [[nodiscard]] std::array<Vec2, 4> WorldCorners() const;
  /// The upright rectangle around the world corners.
  [[nodiscard]] Rect ScreenBounds() const;
  [[nodiscard]] Vec2 ScreenToLocal(Vec2 screenPoint) const;
  [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;

  /// Whether what lies under it is cut off at its edges, for drawing and for touches.
  [[nodiscard]] bool ClipsChildren() const { return _clipsChildren; }
  void SetClipsChildren(bool clips) { _clipsChildren = clips; }

  [[nodiscard]] const LayoutHints& Hints() const { return _hints; }
  /// The hints, to be changed at once; layout follows.
  LayoutHints& EditHints();
  /// Asks for a layout pass at the end of this frame. Widgets and groups do so themselves.
  void MarkLayoutDirty();
  /// Lays out now what is under this rect, and the groups that it is part of.
  void RebuildLayout();

  [[nodiscard]] UiRect* ParentRect() const;

  /// The other UI components of the object, null where there is none or it is disabled.
  [[nodiscard]] Canvas* OwnCanvas() const;
  [[nodiscard]] CanvasGroup* OwnGroup() const;
  [[nodiscard]] Graphic* OwnGraphic() const;
  [[nodiscard]] LayoutGroup* OwnLayout() const;

 private:
  /// Found again whenever the object's components have changed, which spares every frame the search.
  struct Siblings {
    size_t count = 0;
    Ref<Component> last;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    LayoutGroup* layout = nullptr;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnHierarchyChanged() override;

  void Place(Vec2 anchoredPosition);
  void PlaceChildren();
  void MarkParentLayoutDirty();
  [[nodiscard]] Rect AnchorRect() const;
  [[nodiscard]] const Siblings& FindSiblings() const;

  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _sizeDelta{100, 100};
  Vec2 _size{100, 100};
  Vec2 _anchoredPosition{0, 0};
  /// The local position that goes with `_anchoredPosition`; whoever moves the object directly moves both.
  Vec2 _placedAt{0, 0};
  LayoutHints _hints;
  bool _clipsChildren = false;
  mutable Siblings _siblings;
};

/// Base of the components that need a `UiRect` on their object; it adds one where there is none.
class UiComponent : public Component {
 public:
  [[nodiscard]] UiRect& GetRect() const;

 protected:
  void OnCreate() override { (void)GetRect(); }

 private:
  mutable Ref<UiRect> _rect;
};

}  // namespace Engine
