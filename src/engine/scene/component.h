#pragma once

#include <array>
#include <cstddef>

#include "engine/core/owner.h"
#include "engine/core/ref.h"

namespace Engine {

class SceneObject;

/// A piece of behaviour on a scene object. Override the steps it needs; the others cost nothing.
/// An exception out of a step is logged and the frame goes on.
class Component : public Owner {
 public:
  /// Not yet available in the constructor: use `OnCreate`.
  [[nodiscard]] SceneObject& Object() const { return *_object; }

  [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  /// True between `OnEnable` and `OnDisable`.
  [[nodiscard]] bool IsActiveAndEnabled() const { return _isLive; }

  void StopAllRoutines() { _routines.CancelTasks(); }
  /// Removes this component, and not its object, at the end of the frame.
  void DestroyComponent();

 protected:
  /// Once, when its object is first active; in a scene or template, after the whole of that has been built.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Refs to whatever goes at the same time still hold.
  virtual void OnDestroy() {}

  // While its object is active.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

  /// Its object got another parent or place among its siblings, or an ancestor got another parent.
  virtual void OnHierarchyChanged() {}
  /// Its object gained, lost or reordered a child.
  virtual void OnChildrenChanged() {}

 private:
  friend class ComponentSteps;
  friend class SceneObject;
  friend class SceneManager;

  enum Step : size_t { kPhysicsStep, kUpdate, kLateUpdate, kStepCount };

  // While active and enabled, in the order of starting. A step that is not overridden takes itself off the list.
  virtual void PhysicsStep() { _skips[kPhysicsStep] = true; }
  virtual void Update() { _skips[kUpdate] = true; }
  virtual void LateUpdate() { _skips[kLateUpdate] = true; }

  [[nodiscard]] const Owner* RoutineOwner() const override;
  /// Runs whichever of the created, enabled and disabled steps its state now calls for.
  void Refresh();
  void NotifyDestroyed();

  SceneObject* _object = nullptr;
  Owner _routines;
  std::array<bool, kStepCount> _skips{};
  std::array<bool, kStepCount> _isListed{};
  bool _isEnabled = true;
  bool _isHeld = false;
  bool _isCreated = false;
  bool _isStarted = false;
  bool _isLive = false;
  bool _isDestroyed = false;
};

}  // namespace Engine
