#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/services/service.h"
#include "framework/tasks/actions_executor.h"

namespace Tarnic::Threading {

/// Runs work on the main thread at a chosen point of the frame. Any thread may queue it; a reset drops what is queued.
/// The executor outlives every scene, so an action should hold scene objects by `Ref`.
class MainThreadExecutor final : public Component, public IService {
 public:
  using Action = ActionsExecutor::Action;
  using FocusAction = BoolActionsExecutor::Action;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;

  void ExecuteInUpdate(Action action) { _frameQueue.AddAction(std::move(action), false); }
  void ExecuteAfterUpdate(Action action) { _lateQueue.AddAction(std::move(action), false); }
  void ExecuteInPhysicsStep(Action action) { _physicsQueue.AddAction(std::move(action), false); }
  void ExecuteOnNextApplicationFocus(FocusAction action) { _focusQueue.AddAction(std::move(action), false); }
  /// Until the next reset.
  void ExecuteOnEachApplicationFocus(FocusAction action) { _focusQueue.AddAction(std::move(action), true); }

  /// Calls `start` in the next frame's update. The routine that it answers ends with `StopAllRoutines`.
  void ExecuteRoutine(std::function<Routine()> start);

  /// Passes the task's outcome on from the main thread, no sooner than the next frame's update. The answer is
  /// cancelled when a reset drops it from the queue.
  template <class T>
  Task<T> RunTask(Task<T> task) {
    const auto relay = std::make_shared<Relay<T>>();
    ExecuteInUpdate([this, task, relay] { PassOn(task, relay).Forget(); });
    return relay->source.GetTask();
  }

 private:
  /// A promise that is cancelled when nothing holds it any more.
  template <class T>
  struct Relay {
    ~Relay() { source.Cancel(); }

    TaskCompletionSource<T> source;
  };

  template <class T>
  Task<> PassOn(Task<T> task, std::shared_ptr<Relay<T>> relay) {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await task;
        relay->source.SetResult();
      } else {
        relay->source.SetResult(co_await task);
      }
    } catch (...) {
      relay->source.SetError(std::current_exception());
    }
  }
  Routine Host(std::function<Routine()> start);

  void Update() override { _frameQueue.Process(); }
  void LateUpdate() override { _lateQueue.Process(); }
  void PhysicsStep() override { _physicsQueue.Process(); }
  void OnApplicationFocus(bool hasFocus) override { _focusQueue.Process(hasFocus); }

  ActionsExecutor _frameQueue;
  ActionsExecutor _lateQueue;
  ActionsExecutor _physicsQueue;
  BoolActionsExecutor _focusQueue;
};

}  // namespace Tarnic::Threading

namespace Tarnic {
using Threading::MainThreadExecutor;
}

namespace Vantoly {
using Tarnic::Threading::MainThreadExecutor;
}
