/*
 * Records the calls made to the attribution SDK.
 */
#include "sdk/analytics/adjust.h"

#include <stdexcept>

#include "engine/core/slot.h"

namespace Sdk {

bool StandInAdjust::IsEnabled() {
  if (behaviour == Behaviour::Throw) throw std::runtime_error("The stand-in cannot tell whether it is enabled.");
  // False until Start has been recorded, even with Enable.
  return behaviour == Behaviour::Enable && !starts.empty();
}

void StandInAdjust::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
  sessionParameters.Set(key, value);
  // Counts every call, also one that repeats a key; removals do not lower it.
  ++sessionParameterAdditions;
}

Adjust& GetAdjust() { return Engine::Slot<StandInAdjust>(); }

}  // namespace Sdk
