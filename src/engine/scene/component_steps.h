#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {

/// The lists of components that the loop starts and steps.
class ComponentSteps {
 public:
  /// Called whenever a component becomes active and enabled.
  void Add(Component& component);

  void RunStart();
  void RunPhysicsStep() { Run(Component::kPhysicsStep, &Component::PhysicsStep); }
  void RunUpdate() { Run(Component::kUpdate, &Component::Update); }
  void RunLateUpdate() { Run(Component::kLateUpdate, &Component::LateUpdate); }

 private:
  void List(Component& component);
  void Run(Component::Step step, void (Component::*method)());

  std::vector<Ref<Component>> _starting;
  std::array<std::vector<Ref<Component>>, Component::kStepCount> _lists;
};

}  // namespace Engine
