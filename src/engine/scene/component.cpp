/*
 * Takes a component through its created, enabled, disabled and destroyed steps. `Refresh` compares
 * the state that the component should be in with the one it was last told of, and calls only the
 * steps that differ, so calling it again without a change does nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  if (_object) Refresh();
}

void Component::DestroyComponent() { Scenes()._doomedComponents.emplace_back(this); }

const Owner* Component::RoutineOwner() const {
  return _object && _object->IsActiveInHierarchy() ? &_routines : nullptr;
}

void Component::Refresh() {
  if (_isHeld || _isDestroyed) return;
  if (!_object->IsActiveInHierarchy()) StopAllRoutines();
  if (!_isCreated && _object->IsActiveInHierarchy()) {
    // Set before the call, as is `_isLive` below, so that a handler that leads back here does not
    // run the same step twice.
    _isCreated = true;
    Guarded([this] { OnCreate(); });
  }

  const bool isLive = _isEnabled && _object->IsActiveInHierarchy();
  if (_isLive == isLive) return;
  _isLive = isLive;
  if (isLive) Scenes()._steps.Add(*this);
  Guarded([&] { isLive ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed() {
  if (std::exchange(_isDestroyed, true)) return;
  // A live component is disabled before it is destroyed, and one that never woke hears of neither.
  if (std::exchange(_isLive, false)) Guarded([this] { OnDisable(); });
  if (_isCreated) Guarded([this] { OnDestroy(); });
}

}  // namespace Engine
