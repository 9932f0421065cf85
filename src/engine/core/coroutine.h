#pragma once

#include <coroutine>
#include <list>
#include <memory>
#include <type_traits>

#include "engine/core/owner.h"

namespace Engine {

/// A coroutine's frame as the engine holds it. Whatever wakes a coroutine keeps only a weak pointer to this, so a
/// frame that was stopped is never resumed. Game code uses `Task` and `Routine` instead.
class Coroutine : public std::enable_shared_from_this<Coroutine> {
 public:
  enum class Kind { Task, Routine };

  /// Binds a new frame to `owner`, or to the runtime when that is null.
  [[nodiscard]] static std::shared_ptr<Coroutine> Start(std::coroutine_handle<> frame, const Owner* owner, Kind kind);
  static void StopAll();

  void Resume();
  /// Destroys the frame: now when it is waiting, else at its next wait.
  void Stop();
  [[nodiscard]] bool IsStopped() const { return _isStopped; }

  /// Called by each wait as it suspends. False means the frame is gone, and the wait with it: touch nothing more.
  [[nodiscard]] bool OnSuspend();
  void OnFrameDestroyed();

 private:
  std::coroutine_handle<> _frame;
  std::list<std::shared_ptr<Coroutine>>::iterator _registration;
  bool _isRunning = true;
  bool _isStopped = false;
};

/// What the promises of tasks and routines share: finding the owner, and starting at once.
class OwnedPromise {
 public:
  OwnedPromise(const OwnedPromise&) = delete;
  OwnedPromise& operator=(const OwnedPromise&) = delete;

  [[nodiscard]] auto initial_suspend() const {
    struct Start {
      Coroutine& coroutine;
      [[nodiscard]] bool await_ready() const { return !coroutine.IsStopped(); }
      void await_suspend(std::coroutine_handle<>) const { (void)coroutine.OnSuspend(); }
      void await_resume() const {}
    };
    return Start{*_coroutine};
  }
  [[nodiscard]] std::suspend_never final_suspend() const noexcept { return {}; }

  [[nodiscard]] const std::shared_ptr<Coroutine>& GetCoroutine() const { return _coroutine; }

 protected:
  OwnedPromise() = default;
  /// The compiler passes the coroutine's parameters, preceded by `*this` for a member.
  template <class First, class... Rest>
  explicit OwnedPromise(const First& first, const Rest&...) {
    if constexpr (std::is_same_v<First, OwnedBy>) {
      _owner = first.owner;
    } else if constexpr (std::is_convertible_v<const First*, const Owner*>) {
      _owner = &first;
    }
  }
  ~OwnedPromise() {
    if (_coroutine) _coroutine->OnFrameDestroyed();
  }

  void Bind(std::coroutine_handle<> frame, Coroutine::Kind kind) { _coroutine = Coroutine::Start(frame, _owner, kind); }

 private:
  const Owner* _owner = nullptr;
  std::shared_ptr<Coroutine> _coroutine;
};

}  // namespace Engine
