/*
 * Maps a value and a visible fraction to the handle's anchors, and a pointer position back to a
 * value. Show does the first for all callers; OnDrag does the second and goes through SetValue, so
 * listeners hear of changes made by the pointer.
 */
#include "engine/ui/widgets/scrollbar.h"

namespace Engine {
namespace {

constexpr float kShortestHandle = 0.08f;

}  // namespace

void Scrollbar::SetHandle(Ref<UiRect> handle, int axis) {
  _handle = std::move(handle);
  _axis = axis;
  _handle->Stretch();
  Show(_value, _visibleFraction);
}

void Scrollbar::SetValue(float value) {
  const float before = _value;
  Show(value, _visibleFraction);
  if (_value != before) valueChanged.Raise(_value);
}

void Scrollbar::Show(float value, float visibleFraction) {
  _value = Clamp01(value);
  _visibleFraction = Clamp01(visibleFraction);
  if (!_handle) return;
  Vec2 min(0, 0);
  Vec2 max(1, 1);
  // The value spans only the room the handle leaves: at length 0.2, value 0.5 puts it from 0.4 to
  // 0.6.
  min[_axis] = _value * (1 - HandleLength());
  max[_axis] = min[_axis] + HandleLength();
  _handle->SetAnchors(min, max);
  _handle->Object().SetActive(_visibleFraction < 1);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!_handle) return;
  const Rect handle = _handle->ScreenBounds();
  const float offset = (event.position - handle.Center())[_axis];
  // A handle grabbed off its middle keeps that offset and does not jump; a press beside it brings
  // its middle to the pointer.
  _grabOffset = std::abs(offset) <= handle.Size()[_axis] / 2 ? offset : 0;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (!IsPressed() || !_handle || HandleLength() >= 1) return;
  const Rect track = _handle->ParentRect()->ScreenBounds();
  const float middle = (event.position[_axis] - _grabOffset - track.min[_axis]) / track.Size()[_axis];
  // The inverse of Show: a middle of 0.5 at length 0.2 gives (0.5 - 0.1) / 0.8 = 0.5. The check on
  // HandleLength() above keeps the divisor from being zero.
  SetValue((middle - HandleLength() / 2) / (1 - HandleLength()));
}

float Scrollbar::HandleLength() const { return std::max(_visibleFraction, kShortestHandle); }

}  // namespace Engine
