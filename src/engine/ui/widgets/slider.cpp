/*
 * Keeps a value within a range, rounded if asked, and shows it as a fill amount and a handle
 * position. Pointer input and setters all end in SetValueSilently, which applies the rules and
 * redraws.
 */
#include "engine/ui/widgets/slider.h"

#include <cmath>

namespace Engine {

void Slider::SetParts(Parts parts) {
  _parts = std::move(parts);
  ShowValue();
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  if (_value != before) valueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
  if (std::isnan(value)) return;
  // Rounding comes before clamping, so a limit that is not whole still holds: in 0 to 2.5, 2.7
  // rounds to 3 and ends as 2.5.
  _value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  _min = min;
  // std::clamp needs ordered limits, so a max below min collapses the range to min.
  _max = std::max(min, max);
  SetValueSilently(_value);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  SetValueSilently(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  // Checked on every move, so a slider that is blocked in mid-slide stops following.
  if (!IsPressed() || !AcceptsTaps()) return;
  const Rect track = (_parts.handle ? *_parts.handle->ParentRect() : GetRect()).ScreenBounds();
  SetValue(std::lerp(_min, _max, Clamp01((event.position.x - track.min.x) / track.Size().x)));
}

void Slider::ShowValue() {
  // In double precision, since the range may span all that a float can hold.
  const float fraction = _max > _min ? static_cast<float>((double{_value} - _min) / (double{_max} - _min)) : 0;
  if (_parts.fill) _parts.fill->SetFillAmount(fraction);
  if (_parts.handle) _parts.handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

}  // namespace Engine
