#pragma once

#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/threads.h"
#include "framework/prelude.h"

namespace Tarnic::Extensions {

/// Runs a job that is too long for a frame on a worker. In the background it runs at once instead: there is no frame to
/// spare there, and none that would deliver a worker's answer.
template <class Job>
[[nodiscard]] auto RunBesideFrames(Job job) {
  return Runtime::Current().HasFocus() ? RunOnWorker(std::move(job)) : CompletedTask(job());
}

}  // namespace Tarnic::Extensions
