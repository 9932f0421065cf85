#pragma once

#include "engine/ui/widgets/control.h"

namespace Engine {

/// A handle that shows, and sets, which part of something long is in view.
class Scrollbar final : public Control, public DragHandler {
 public:
  Signal<float> valueChanged;

  /// The handle travels in its parent, along `axis` (0 for x, 1 for y).
  void SetHandle(Ref<UiRect> handle, int axis);

  /// 0 at the left or bottom, 1 at the right or top.
  [[nodiscard]] float Value() const { return _value; }
  void SetValue(float value);

  /// Silently shows a value, and which fraction of the whole is in view. With all in view the handle hides.
  void Show(float value, float visibleFraction);

  [[nodiscard]] bool AcceptsTaps() const override { return _visibleFraction < 1 && Control::AcceptsTaps(); }

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  [[nodiscard]] float HandleLength() const;

  Ref<UiRect> _handle;
  int _axis = 1;
  float _value = 0;
  float _visibleFraction = 1;
  /// How far from the handle's middle it was grabbed, in screen pixels.
  float _grabOffset = 0;
};

}  // namespace Engine
