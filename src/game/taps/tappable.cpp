#include "game/taps/tappable.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/world/collider.h"
#include "framework/components/event_system_extension.h"

namespace Vantoly {

void Tappable::OnCreate() {
  Collider& collider = *Ref<Collider>(Object().Get<Collider>());
  collider.pressed.Add(this, &Tappable::OnPress);
  collider.released.Add(this, &Tappable::OnRelease);
}

void Tappable::SetTappable(bool isTappable) const { Ref<Collider>(Object().Get<Collider>())->SetEnabled(isTappable); }

bool Tappable::IsBlockedByUi() const { return EventSystemExtension::IsTouchOverUIObject(); }

void Tappable::OnPress() {
  _currentMouseDownPosition = GetInput().PointerPosition();
  // A button that hides itself on the release must not hand that same tap on to the park behind it.
  _wasPressBlocked = IsBlockedByUi();
}

void Tappable::OnRelease() {
  const bool wasDrag = glm::distance(_currentMouseDownPosition, GetInput().PointerPosition()) >= kDragPixels;
  if (!wasDrag && !_wasPressBlocked && !IsBlockedByUi()) OnTap();
}

}  // namespace Vantoly
