/*
 * Reaches the coroutine through a weak pointer and its outcome through a shared source, so a
 * handle does not keep it alive.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"

namespace Engine {

bool Routine::IsRunning() const {
  const auto coroutine = _coroutine.lock();
  return coroutine && !coroutine->IsStopped() && !_end.IsDone();
}

void Routine::Stop() const {
  if (const auto coroutine = _coroutine.lock()) coroutine->Stop();
}

Routine::Awaiter Routine::operator co_await() const { return Awaiter(*this); }

Routine Routine::promise_type::get_return_object() {
  Bind(std::coroutine_handle<promise_type>::from_promise(*this), Coroutine::Kind::Routine);
  // Stored before the return, since the caller gets a copy.
  _routine._coroutine = GetCoroutine();
  return _routine;
}

// Sets no result, so the promise's destructor cancels `_end` and an awaiter gets `TaskCancelled`.
void Routine::promise_type::unhandled_exception() const {
  try {
    throw;
  } catch (const TaskCancelled&) {
    // What it waited for was stopped, which is no fault of its own.
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace Engine
