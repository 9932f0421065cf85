/*
 * Wraps callbacks so that, once the task is done, each first checks whether its owner or awaiter
 * still exists.
 */
#include "engine/core/task.h"

namespace Engine {

void AnyTask::OnDone(const Owner* owner, std::function<void()> callback) const {
  _state->Then([lifetime = owner->GetLifetime(), callback = std::move(callback)] {
    if (lifetime->IsAlive()) callback();
  });
}

void AnyTask::ResumeWhenDone(Coroutine& awaiter) const {
  if (!awaiter.OnSuspend()) return;
  // Held weakly, so that a pending task does not keep its awaiter alive.
  _state->Then([weak = awaiter.weak_from_this()] {
    if (const auto coroutine = weak.lock()) coroutine->Resume();
  });
}

Task<> CompletedTask() {
  const TaskCompletionSource<> source;
  source.SetResult();
  return source.GetTask();
}

}  // namespace Engine
