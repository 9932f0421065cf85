/*
 * Forwards main-thread and worker requests to the current runtime's scheduler and worker pool.
 */
#include "engine/core/threads.h"

#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"
#include "engine/core/worker_pool.h"

namespace Engine {

bool IsMainThread() { return Runtime::Current().GetScheduler().IsMainThread(); }

void Post(std::function<void()> work) {
  if (Runtime::Exists()) Runtime::Current().GetScheduler().Post(std::move(work));
}

void Post(const Owner* owner, std::function<void()> work) {
  // Captures the lifetime and checks it only when the work runs, since the owner may be destroyed
  // in between.
  Post([lifetime = owner->GetLifetime(), work = std::move(work)] {
    if (lifetime->IsAlive()) work();
  });
}

void PostToWorker(std::function<void()> job) { Runtime::Current().Workers().Add(std::move(job)); }

}  // namespace Engine
