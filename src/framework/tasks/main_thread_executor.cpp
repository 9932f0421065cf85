/*
 * Drops queued work on a reset, and starts routines by way of the frame queue.
 */
#include "framework/tasks/main_thread_executor.h"

namespace Tarnic::Threading {

Task<ServiceInitializationResponse> MainThreadExecutor::AsyncInit() {
  co_return ServiceInitializationResponse::Success;
}

void MainThreadExecutor::ResetService() {
  for (ActionsExecutor* queue : {&_frameQueue, &_lateQueue, &_physicsQueue}) queue->Reset();
  // Apart from the loop because its actions take a bool, which makes it another type.
  _focusQueue.Reset();
}

void MainThreadExecutor::ExecuteRoutine(std::function<Routine()> start) {
  ExecuteInUpdate([this, start = std::move(start)] { Host(start); });
}

// Holds `start` by value in its own frame, so what a lambda captured stays alive until the routine
// that it made has ended.
Routine MainThreadExecutor::Host(std::function<Routine()> start) { co_await start(); }

}  // namespace Tarnic::Threading
