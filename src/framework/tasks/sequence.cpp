/*
 * Builds a list of steps and plays it as a routine on the main thread executor. The building calls
 * fill a script that the sequence shares with its running routines, so a routine can outlive the
 * sequence object. `RunRepeat` checks that a run may start, and `Play` walks the steps, pass by
 * pass, until the passes are used up or the owner is gone.
 */
#include "framework/tasks/sequence.h"

#include <variant>
#include <vector>

#include "engine/core/time.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/main_thread_executor.h"

namespace Tarnic::Utils {
namespace {

/// Counts a run for as long as its routine exists, however that ends.
class RunMark {
 public:
  explicit RunMark(int& runs) : _runs(runs) { ++_runs; }
  RunMark(const RunMark&) = delete;
  RunMark& operator=(const RunMark&) = delete;
  ~RunMark() { --_runs; }

 private:
  int& _runs;
};

}  // namespace

struct Sequence::Script {
  using Step = std::variant<Action, Wait, StepFactory>;

  // A script without an owner is never orphaned.
  [[nodiscard]] bool IsOrphaned() const { return owner && !owner->IsAlive(); }

  // Shared with the owner, so it can still be asked once the owner is gone.
  std::shared_ptr<const Lifetime> owner;
  std::vector<Step> steps;
  bool lacksFunction = false;
  int runs = 0;
};

Sequence::Sequence(const Owner* owner) : _script(std::make_shared<Script>()) {
  if (owner) _script->owner = owner->GetLifetime();
}

Sequence Sequence::Run(const Owner* owner, Action function, float delay) {
  return RunRepeat(owner, std::move(function), 1, delay);
}

// Replaces all steps added so far. An empty function is only noted here; `RunRepeat` reports it.
void Sequence::SetOnlyStep(Action function) {
  _script->lacksFunction = !function;
  _script->steps = {std::move(function)};
}

void Sequence::SetOnlyStep(StepFactory factory) {
  _script->lacksFunction = !factory;
  _script->steps = {Script::Step(std::in_place_type<StepFactory>, std::move(factory))};
}

Sequence& Sequence::AddAction(Action function) {
  _script->steps.emplace_back(std::move(function));
  return *this;
}

Sequence& Sequence::AddDelay(float time) {
  _script->steps.emplace_back(GameSeconds(time));
  return *this;
}

Sequence& Sequence::AddRealTimeDelay(float time) {
  _script->steps.emplace_back(RealSeconds(time));
  return *this;
}

Sequence& Sequence::AddFrameDelay(int frameCount) {
  // A count of zero or less adds no step.
  if (frameCount > 0) _script->steps.emplace_back(Frames(frameCount));
  return *this;
}

void Sequence::RunRepeat(int numberOfRepeat, float initialDelay, float repeatRate) {
  // A call during a run is ignored, not queued.
  if (IsRunning()) return;
  if (_script->lacksFunction) return TarnLog::Error("A sequence cannot run without a function.");

  const auto executor = TryGetService<MainThreadExecutor>();
  if (!executor) return TarnLog::Error("A sequence cannot run before the MainThreadExecutor service has started.");
  RunOn(*executor, initialDelay, repeatRate, numberOfRepeat);
}

void Sequence::RunOn(MainThreadExecutor& thread, float initialDelay, float repeatRate, int numberOfRepeat) {
  Play(thread, _script, initialDelay, repeatRate, numberOfRepeat);
}

// A routine whose owner is gone may still sit in a wait, so the count alone is not enough.
bool Sequence::IsRunning() const { return _script->runs > 0 && !_script->IsOrphaned(); }

Routine Sequence::Play(OwnedBy, std::shared_ptr<Script> script, float initialDelay, float repeatRate, int passes) {
  // Refers into the script, which the `script` parameter keeps alive until after the mark is
  // destroyed.
  const RunMark mark(script->runs);
  if (initialDelay > 0) co_await GameSeconds(initialDelay);

  while (!script->IsOrphaned()) {
    const int64_t firstFrame = Time::FrameCount();
    // The size is read anew for each step, so steps added by a step run in the same pass. The
    // owner is checked again because it may have gone during the last wait.
    for (size_t i = 0; i < script->steps.size() && !script->IsOrphaned(); ++i) {
      const Script::Step step = script->steps[i];  // a copy, since a step may add steps
      if (const auto* action = std::get_if<Action>(&step)) {
        if (*action) (*action)();
        // Each action takes up a frame, even an empty one, so two actions in a row run in
        // different frames.
        co_await NextFrame();
      } else if (const auto* wait = std::get_if<Wait>(&step)) {
        co_await *wait;
      } else {
        co_await std::get<StepFactory>(step)();
      }
    }

    // With 3 passes the counter goes to 2, then 1, and the third pass ends the routine. An endless
    // run skips the countdown.
    if (passes != kEndless && passes-- <= 1) co_return;
    if (repeatRate > 0) {
      co_await GameSeconds(repeatRate);
    } else if (passes == kEndless && Time::FrameCount() == firstFrame) {
      co_await NextFrame();  // passes that take no time would hold the frame for ever
    }
  }
}

}  // namespace Tarnic::Utils
