#pragma once

#include <string>
#include <utility>

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/visuals/graphic.h"
#include "presentation/theme/style.h"

namespace Tarnic::Theme {

/// Points of a rect, for `Pin`.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBottomRight{1, 0};

/// A UI object to build under. Anything that names one converts to it: an element, an object, a `Ref` to a component.
class Node {
 public:
  Node(SceneObject& object);
  Node(const Component& component) : Node(component.Object()) {}
  template <class T>
  Node(const Ref<T>& ref) : Node(*ref) {}

  [[nodiscard]] UiRect& GetRect() const { return *_rect; }
  [[nodiscard]] SceneObject& Object() const { return _rect->Object(); }

  /// Adds a component to the object.
  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return Object().Add<T>(std::forward<Args>(args)...);
  }

 protected:
  void FixLength(int axis, float length) const;
  void Anchor(Vec2 min, Vec2 max, Vec2 pivot, Vec2 offset) const;
  void Arrange(LayoutKind kind, float spacing, Insets padding, int columns = 1) const;
  [[nodiscard]] LayoutSettings& Arrangement() const;

 private:
  Ref<UiRect> _rect;
};

/// What the kit's `Add…` functions answer: a new object and its main component `T`. The calls that place it chain,
/// and it converts to a `Ref` to that component, to its rect or to its object.
///
/// A child of a row, column or grid is placed by it, unless it is pinned, docked or stretched. What has no size of
/// its own given fills a column's width and otherwise hugs its text or children.
template <class T = UiRect>
class Element : public Node {
 public:
  explicit Element(T& component) : Node(component), _component(component) {}

  T* operator->() const { return &*_component; }
  T& operator*() const { return *_component; }
  const Ref<T>& Get() const { return _component; }
  operator Ref<T>() const { return _component; }
  operator Ref<SceneObject>() const { return Object(); }
  operator Ref<UiRect>() const
    requires(!std::is_same_v<T, UiRect>)
  {
    return GetRect();
  }

  Element Width(float width) const { return FixLength(0, width), *this; }
  Element Height(float height) const { return FixLength(1, height), *this; }
  Element Size(float width, float height) const { return Width(width).Height(height); }
  /// Limits how wide it grows with its content, whose text then shrinks.
  Element MaxWidth(float width) const { return GetRect().EditHints().maxWidth = width, *this; }
  /// Takes this share of the room left along its row or column.
  Element Flex(float share = 1) const { return GetRect().EditHints().flex = share, *this; }
  /// Gives up its length first where its row or column lacks room.
  Element Shrinks() const { return GetRect().EditHints().shrinks = true, *this; }

  /// Puts one of its points on the same point of the parent, then moves it (y up).
  Element Pin(Vec2 point, float x = 0, float y = 0) const { return Anchor(point, point, point, {x, y}), *this; }
  /// Puts its centre on a point of the parent, then moves it.
  Element CenterOn(Vec2 point, float x = 0, float y = 0) const { return Anchor(point, point, kCenter, {x, y}), *this; }
  /// Fills the parent, less the margins.
  Element Stretch(Insets margins = {}) const {
    Anchor(kBottomLeft, kTopRight, kCenter, {0, 0});
    GetRect().Stretch(margins);
    return *this;
  }
  /// Spans the parent's width, less `sides` on either side, at `distance` from its top or bottom edge.
  Element DockTop(float distance = 0, float sides = 0) const { return Dock(1, -distance, sides); }
  Element DockBottom(float distance = 0, float sides = 0) const { return Dock(0, distance, sides); }

  /// Arranges its children.
  Element Column(float gap = kGap, Insets padding = {}) const {
    return Arrange(LayoutKind::Column, gap, padding), *this;
  }
  Element Row(float gap = kGap, Insets padding = {}) const { return Arrange(LayoutKind::Row, gap, padding), *this; }
  Element Grid(int columns, float gap = kGap, Insets padding = {}) const {
    return Arrange(LayoutKind::Grid, gap, padding, columns), *this;
  }

  /// Aligns a label's text, or the children of a row, column or grid. Both start centred.
  Element Align(HorizontalAlign align, VerticalAlign vertical = VerticalAlign::Middle) const {
    const auto apply = [&](auto& settings) {
      settings.align = align;
      settings.verticalAlign = vertical;
    };
    if constexpr (requires { _component->EditStyle(); }) {
      apply(_component->EditStyle());
    } else {
      apply(Arrangement());
    }
    return *this;
  }
  Element AlignLeft() const { return Align(HorizontalAlign::Left); }
  Element AlignRight() const { return Align(HorizontalAlign::Right); }

  /// For labels and images.
  Element Tint(Color color) const { return _component->SetColor(color), *this; }
  Element BlockTouches(bool blocks = true) const { return _component->SetRaycastTarget(blocks), *this; }

  Element Clip() const { return GetRect().SetClipsChildren(true), *this; }
  /// Turns it anticlockwise.
  Element Rotate(float degrees) const { return Object().SetLocalRotation(FromEuler({0, 0, degrees})), *this; }
  Element Hidden() const { return Object().SetActive(false), *this; }

  /// For buttons: takes what `Signal::Add` takes.
  template <class... Handler>
  Element OnClick(Handler&&... handler) const {
    _component->clicked.Add(std::forward<Handler>(handler)...);
    return *this;
  }

 private:
  Element Dock(float edge, float y, float sides) const {
    Anchor({0, edge}, {1, edge}, {0.5f, edge}, {0, y});
    GetRect().SetSizeDelta({-2 * sides, GetRect().SizeDelta().y});
    return *this;
  }

  Ref<T> _component;
};

}  // namespace Tarnic::Theme
