#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/task.h"

namespace Engine {

[[nodiscard]] bool IsMainThread();

/// Runs `work` on the main thread later, in the order posted. Any thread may post; with no runtime the work is dropped.
void Post(std::function<void()> work);
/// The same, unless `owner` is gone by then.
void Post(const Owner* owner, std::function<void()> work);

/// Runs `job` on a worker thread. Shutdown waits for every job, ahead of destroying the slots.
void PostToWorker(std::function<void()> job);

/// Runs `job` on a worker thread and answers its outcome.
template <class Job, class Result = std::invoke_result_t<Job>>
Task<Result> RunOnWorker(Job job) {
  const TaskCompletionSource<Result> source;
  PostToWorker([source, job = std::move(job)]() mutable {
    try {
      if constexpr (std::is_void_v<Result>) {
        job();
        source.SetResult();
      } else {
        source.SetResult(job());
      }
    } catch (...) {
      source.SetError(std::current_exception());
    }
  });
  return source.GetTask();
}

}  // namespace Engine
