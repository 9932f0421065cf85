#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/core/waits.h"

namespace Engine {

/// A pause as a task, for races and for tokens; the token cancels the task.
Task<> Delay(Wait wait, const CancellationToken& token = {});
/// A pause in real time. Zero is over at once, -1 ms never ends by itself, and anything below that throws.
Task<> Delay(std::chrono::milliseconds duration, const CancellationToken& token = {});

/// The index of the first task to end, however it ended; of those already done, the lowest. The others run on.
Task<size_t> WhenAny(const std::vector<AnyTask>& tasks);
template <std::derived_from<AnyTask>... Tasks>
Task<size_t> WhenAny(const Tasks&... tasks) {
  return WhenAny(std::vector<AnyTask>{tasks...});
}

/// Ends when every task has: with the first error among them, else cancelled if one was, else succeeded.
Task<> WhenAll(std::vector<AnyTask> tasks);
template <std::derived_from<AnyTask>... Tasks>
Task<> WhenAll(const Tasks&... tasks) {
  return WhenAll(std::vector<AnyTask>{tasks...});
}

/// Checks `condition` now and then once a frame, until it holds or `owner` is gone.
Task<> Until(OwnedBy owner, std::function<bool()> condition);

}  // namespace Engine
