#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/routine.h"
#include "framework/prelude.h"

namespace Tarnic::Threading {
class MainThreadExecutor;
}

namespace Tarnic::Utils {

/// A short script of timed steps, run by the `MainThreadExecutor`:
///
///     Sequence::Create(this).AddRealTimeDelay(2).AddAction([this] { Hide(); }).Run();
///     Sequence::Run(this, [this] { Hide(); }, 0.5f);
///
/// A run keeps itself going, so the sequence need not be kept; copies share one script. With an owner it ends once that
/// is gone, though not when it is merely inactive. Without one it outlives scenes. Unmarked times are game seconds.
class Sequence {
 public:
  using Action = std::function<void()>;
  /// Starts a routine, which the run waits for.
  using StepFactory = std::function<Routine()>;
  static constexpr int kEndless = -1;

  [[nodiscard]] static Sequence Create(const Owner* owner = nullptr) { return Sequence(owner); }

  /// Calls `function` once; without a delay, inside this call.
  static Sequence Run(const Owner* owner, Action function, float delay = 0);
  static Sequence Run(Action function, float delay = 0) { return Run(nullptr, std::move(function), delay); }

  /// Repeats an action, or a step factory.
  template <std::invocable Function>
  static Sequence RunRepeat(const Owner* owner, Function function, int numberOfRepeat, float initialDelay = 0,
                            float repeatRate = 0) {
    Sequence sequence(owner);
    if constexpr (std::same_as<std::invoke_result_t<Function>, Routine>) {
      sequence.SetOnlyStep(StepFactory(std::move(function)));
    } else {
      sequence.SetOnlyStep(Action(std::move(function)));
    }
    sequence.RunRepeat(numberOfRepeat, initialDelay, repeatRate);
    return sequence;
  }
  template <std::invocable Function>
  static Sequence RunRepeat(Function function, int numberOfRepeat, float initialDelay = 0, float repeatRate = 0) {
    return RunRepeat(nullptr, std::move(function), numberOfRepeat, initialDelay, repeatRate);
  }

  /// Calls the action, if there is one, and then waits a frame.
  Sequence& AddAction(Action function);
  Sequence& AddDelay(float time);
  Sequence& AddRealTimeDelay(float time);
  Sequence& AddFrameDelay(int frameCount);

  /// Both are ignored while the sequence runs. A step that throws is logged and ends the run.
  void Run(float delay = 0) { RunRepeat(1, delay); }
  /// `repeatRate` is the pause between two passes. There is always at least one pass.
  void RunRepeat(int numberOfRepeat, float initialDelay = 0, float repeatRate = 0);
  /// Starts a run even when one is going.
  void RunOn(Threading::MainThreadExecutor& thread, float initialDelay, float repeatRate, int numberOfRepeat);

  [[nodiscard]] bool IsRunning() const;

 private:
  struct Script;

  explicit Sequence(const Owner* owner);
  void SetOnlyStep(Action function);
  void SetOnlyStep(StepFactory factory);
  static Routine Play(OwnedBy executor, std::shared_ptr<Script> script, float initialDelay, float repeatRate,
                      int passes);

  std::shared_ptr<Script> _script;
};

}  // namespace Tarnic::Utils

namespace Vantoly {
using Tarnic::Utils::Sequence;
}
