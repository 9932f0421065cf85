/*
 * Lets an owner stop its coroutines through weak pointers, which do not keep them alive.
 */
#include "engine/core/owner.h"

#include <utility>

#include "engine/core/coroutine.h"

namespace Engine {

Owner::Owner() : _lifetime(std::make_shared<Lifetime>()) {}

Owner::~Owner() { EndLifetime(); }

void Owner::CancelTasks() {
  for (const auto& entry : std::exchange(_coroutines, {})) {
    if (const auto coroutine = entry.lock()) coroutine->Stop();
  }
}

void Owner::EndLifetime() {
  // Cleared first, so that a coroutine started for this owner during the stopping is itself
  // stopped at birth.
  _lifetime->_isAlive = false;
  CancelTasks();
}

void Owner::Adopt(std::weak_ptr<Coroutine> coroutine) const {
  // Finished coroutines are swept out only when the vector is about to grow, which spares a scan
  // on each call.
  if (_coroutines.size() == _coroutines.capacity()) {
    std::erase_if(_coroutines, [](const auto& entry) { return entry.expired(); });
  }
  _coroutines.push_back(std::move(coroutine));
}

}  // namespace Engine
