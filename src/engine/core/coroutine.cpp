/*
 * Registers each coroutine frame with the scheduler until the frame is destroyed, and ends it on
 * request, either from outside or at its own next wait.
 */
#include "engine/core/coroutine.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace Engine {

std::shared_ptr<Coroutine> Coroutine::Start(std::coroutine_handle<> frame, const Owner* owner, Kind kind) {
  auto& running = Runtime::Current().GetScheduler().coroutines;
  auto coroutine = std::make_shared<Coroutine>();
  coroutine->_frame = frame;
  coroutine->_registration = running.insert(running.end(), coroutine);

  if (owner) {
    const Owner* adopter = kind == Kind::Routine ? owner->RoutineOwner() : owner;
    // A coroutine that may not run starts out stopped, so its initial suspend goes through
    // `OnSuspend`, which destroys the frame before its body begins.
    coroutine->_isStopped = !adopter || !owner->GetLifetime()->IsAlive();
    if (!coroutine->_isStopped) adopter->Adopt(coroutine);
  }
  return coroutine;
}

void Coroutine::StopAll() {
  auto& running = Runtime::Current().GetScheduler().coroutines;
  while (!running.empty()) {
    const std::shared_ptr<Coroutine> newest = running.back();
    newest->_isStopped = true;  // its frame may hold the last claim on its owner, whose end would stop it again
    // This leads to `OnFrameDestroyed`, which takes the entry off the list and so lets the loop
    // end.
    newest->_frame.destroy();
  }
}

void Coroutine::Resume() {
  if (!_frame || _isStopped) return;
  _isRunning = true;
  _frame.resume();
}

void Coroutine::Stop() {
  if (!_frame || std::exchange(_isStopped, true)) return;
  // A running frame cannot be destroyed beneath itself; the flag set above leaves that to
  // `OnSuspend`.
  if (!_isRunning) _frame.destroy();
}

bool Coroutine::OnSuspend() {
  _isRunning = false;
  if (!_isStopped) return true;
  _frame.destroy();
  return false;
}

void Coroutine::OnFrameDestroyed() {
  // With the handle cleared, a later `Resume` or `Stop` through a remaining pointer does nothing.
  _frame = nullptr;
  Runtime::Current().GetScheduler().coroutines.erase(_registration);
}

}  // namespace Engine
