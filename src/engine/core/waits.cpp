/*
 * Hands pauses to the scheduler with callbacks that do nothing once their coroutine or owner is
 * gone.
 */
#include "engine/core/waits.h"

#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace Engine {

void Wait::Schedule(Coroutine& awaiter) const {
  if (!awaiter.OnSuspend()) return;
  // Held weakly, so a pending wait does not keep the coroutine alive.
  Runtime::Current().GetScheduler().After(*this, [weak = awaiter.weak_from_this()] {
    if (const auto coroutine = weak.lock()) coroutine->Resume();
  });
}

void CallAfter(const Owner* owner, Wait wait, std::function<void()> callback) {
  Runtime::Current().GetScheduler().After(wait, [lifetime = owner->GetLifetime(), callback = std::move(callback)] {
    if (lifetime->IsAlive()) callback();
  });
}

}  // namespace Engine
