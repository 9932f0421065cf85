/*
 * Turns pointer events into presses, releases and taps, and raises stateChanged when a flag that
 * the look may show changes. A press is judged when the pointer goes down, and a click becomes a
 * tap only if that judgement was yes and AcceptsTaps() still holds.
 */
#include "engine/ui/widgets/control.h"

#include "engine/ui/canvas_group.h"

namespace Engine {

void Control::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable) stateChanged.Raise();
}

bool Control::AcceptsTaps() const {
  for (const UiRect* rect = &GetRect(); rect; rect = rect->ParentRect()) {
    if (rect->OwnGroup() && !rect->OwnGroup()->Interactable()) return false;
  }
  return _interactable;
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
  _isPressAccepted = AcceptsTaps();
  if (!_isPressAccepted) return;
  _pressed = true;
  stateChanged.Raise();
  pressed.Raise();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) { Release(); }

void Control::OnPointerClick(const PointerEvent& event) {
  if (_isPressAccepted && AcceptsTaps()) OnTap(event);
}

void Control::OnDisable() {
  Release();
  SetHovered(false);
}

void Control::SetHovered(bool hovered) {
  if (std::exchange(_hovered, hovered) != hovered) stateChanged.Raise();
}

void Control::Release() {
  // A release without a press stays silent, so a pointer-up that follows OnDisable does not raise
  // released twice.
  if (!std::exchange(_pressed, false)) return;
  stateChanged.Raise();
  released.Raise();
}

}  // namespace Engine
