#pragma once

#include "engine/core/signal.h"
#include "engine/ui/widgets/scrollbar.h"

namespace Engine {

/// Lets a finger or the wheel move a content rect inside its parent, the viewport. The content glides on after a
/// flick and springs back from beyond its ends, in real time. It needs a raycast target at or under its object.
class ScrollView : public UiComponent, public DragHandler {
 public:
  /// Raised with the normalised position after the content has moved.
  Signal<Vec2> valueChanged;

  [[nodiscard]] const Ref<UiRect>& Content() const { return _content; }
  [[nodiscard]] Ref<UiRect> Viewport() const { return _content->ParentRect(); }
  void SetContent(Ref<UiRect> content) { _content = std::move(content); }

  /// At first it scrolls vertically only.
  [[nodiscard]] bool Horizontal() const { return _scrolls.x; }
  [[nodiscard]] bool Vertical() const { return _scrolls.y; }
  void SetDirections(bool horizontal, bool vertical) { _scrolls = {horizontal, vertical}; }

  [[nodiscard]] const Ref<Scrollbar>& Bar(int axis) const { return _bars[axis]; }
  void SetBar(int axis, const Ref<Scrollbar>& bar);

  /// (0, 0) shows the content's bottom left, (1, 1) its top right. Setting it stops any glide.
  [[nodiscard]] Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(int axis, float position);
  void ScrollToTop() { SetNormalizedPosition(1, 1); }
  void ScrollToBottom() { SetNormalizedPosition(1, 0); }

  /// How the content moves, in units per second.
  [[nodiscard]] Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }

  /// Positive pixels go towards the top or the left.
  void ScrollByWheel(float pixels);

 protected:
  void LateUpdate() override;
  void OnDisable() override;

  /// For a subclass that shifts the content: lets a drag in progress go on from there.
  void ShiftDragStart(Vec2 offset) { _dragStartContent += offset; }

 private:
  /// The least and the greatest anchored position at which the content leaves no gap.
  struct Travel {
    Vec2 min;
    Vec2 max;
  };

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  [[nodiscard]] Travel ContentTravel() const;
  void MoveContent(Vec2 position);
  void Jump(Vec2 position);
  void Glide(float seconds);
  void Report();

  Ref<UiRect> _content;
  std::array<Ref<Scrollbar>, 2> _bars;
  glm::bvec2 _scrolls{false, true};
  Vec2 _velocity{0, 0};
  bool _dragging = false;
  Vec2 _dragStartPointer{0, 0};
  Vec2 _dragStartContent{0, 0};
  std::array<Vec2, 3> _reported{};
};

}  // namespace Engine
