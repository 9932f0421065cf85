#pragma once

#include "engine/core/math.h"

namespace Engine {

/// The state of the finger, in screen pixels.
struct PointerEvent {
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
};

/// For components that take presses. A press goes to every enabled handler of the nearest object, at or above the
/// graphic that was hit, that has one.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Follows every press, wherever the finger is, also when a drag takes the press over.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After the release, when that was over the object pressed.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  /// The mouse came over the object, or left it. A finger never hovers.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  /// Whether a tap would do anything now.
  [[nodiscard]] virtual bool AcceptsTaps() const { return true; }
  /// The same for a tap at that screen point, for a handler that only some of its object answers to.
  [[nodiscard]] virtual bool AcceptsTapAt(Vec2 /*screenPoint*/) const { return AcceptsTaps(); }
};

/// For components that follow a finger that has moved some way since its press; found like a `PointerHandler`.
class DragHandler {
 public:
  virtual ~DragHandler() = default;

  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// Every frame of the drag.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace Engine
