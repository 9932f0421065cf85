/*
 * Blocks the caller, alternating naps of 200 microseconds with posted work, which may be what
 * completes the task, until it is done or time is up.
 */
#include "engine/core/quit_wait.h"

#include <thread>

#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace Engine {

void WaitAtQuit(const AnyTask& task, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    Runtime::Current().GetScheduler().RunPosted();
  }
}

}  // namespace Engine
