#pragma once

#include <coroutine>
#include <functional>

#include "engine/core/coroutine.h"

namespace Engine {

enum class Clock {
  Game,   ///< seconds that follow the time scale and stand still in the background
  Real,   ///< seconds that always pass
  Frame,  ///< frames
};

/// A pause for a task or a routine to `co_await`. It lasts at least until the next frame and ends after that frame's
/// updates. It holds no state, so one can be kept and awaited many times.
struct [[nodiscard]] Wait {
  Clock clock;
  double amount;

  [[nodiscard]] bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) const {
    Schedule(*awaiter.promise().GetCoroutine());
  }
  void await_resume() const {}

 private:
  void Schedule(Coroutine& awaiter) const;
};

constexpr Wait GameSeconds(double seconds) { return {Clock::Game, seconds}; }
constexpr Wait RealSeconds(double seconds) { return {Clock::Real, seconds}; }
constexpr Wait Frames(int count) { return {Clock::Frame, static_cast<double>(count)}; }
constexpr Wait NextFrame() { return Frames(1); }

/// Calls `callback` after `wait`, unless `owner` is gone by then.
void CallAfter(const Owner* owner, Wait wait, std::function<void()> callback);

}  // namespace Engine
