/*
 * Plays the dependency check according to the chosen behaviour.
 */
#include "sdk/analytics/firebase.h"

#include <stdexcept>

#include "engine/core/slot.h"

namespace Sdk {

Engine::Task<FirebaseDependencyStatus> StandInFirebase::CheckAndFixDependencies() {
  // Counted first, so a check that throws counts too.
  ++dependencyChecks;
  if (behaviour == Behaviour::Throw) throw std::runtime_error("The stand-in's dependency check broke down.");
  if (behaviour == Behaviour::Answer) Answer();
  return _check.GetTask();
}

Firebase& GetFirebase() { return Engine::Slot<StandInFirebase>(); }

}  // namespace Sdk
