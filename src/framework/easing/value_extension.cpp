#include "framework/easing/value_extension.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/main_thread_executor.h"

namespace Tarnic::Tools::Extensions::ValueExtension {
namespace {

struct Increment {
  Ref<const Owner> owner;
  float start;
  float target;
  float duration;
  std::function<void(float)> stepAction;
  std::function<void()> finishAction;
  EasingFunctions easing;
};

Routine Play(Increment tween) {
  const double startTime = Time::Real();
  for (float elapsed = 0; tween.owner && elapsed < tween.duration;
       elapsed = static_cast<float>(Time::Real() - startTime)) {
    tween.stepAction(Lerp(tween.start, tween.target, Easings::Interpolate(elapsed / tween.duration, tween.easing)));
    co_await NextFrame();
  }
  if (!tween.owner) co_return;

  tween.stepAction(tween.target);
  if (tween.finishAction) tween.finishAction();
}

}  // namespace

void IncrementTo(const Owner* owner, float start, float target, float duration, std::function<void(float)> stepAction,
                 std::function<void()> finishAction, EasingFunctions easing) {
  if (!stepAction) return TarnLog::Error("A value cannot be incremented without a step action.");
  const auto executor = GetService<MainThreadExecutor>();
  if (!executor) return;

  const Increment tween{owner ? owner : executor.Get(), start, target, duration, std::move(stepAction),
                        std::move(finishAction),        easing};
  executor->ExecuteRoutine([tween] { return Play(tween); });
}

}  // namespace Tarnic::Tools::Extensions::ValueExtension
