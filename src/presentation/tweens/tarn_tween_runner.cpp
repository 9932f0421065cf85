/*
 * Turns one tween description into a running engine tween. The value to animate is first wrapped
 * as a reading of what it is now and a function that tweens it, so `Play` builds the tween in one
 * way for every animation type. An optional jump to the start goes in front of it.
 */
#include "presentation/tweens/tarn_tween_runner.h"

#include <optional>
#include <utility>

#include "engine/animation/ui_tweens.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/world/world_graphic.h"

namespace Tarnic::Tweening {
namespace {

constexpr float kJumpSeconds = 0.0001f;

/// The animated value of a target: what it is now, and how to tween it.
struct Property {
  Vec3 current;
  std::function<Tween(Vec3 to, float seconds)> tweenTo;
};

// A UI object fades through its canvas group, which is added if it lacks one. Any other target
// needs a world graphic.
std::optional<Property> AlphaOf(SceneObject& target) {
  if (target.Get<UiRect>()) {
    CanvasGroup& group = target.GetOrAdd<CanvasGroup>();
    return Property{Vec3(group.Alpha()),
                    [&group](Vec3 to, float seconds) { return Tweens::Fade(group, to.x, seconds); }};
  }
  WorldGraphic* graphic = target.Get<WorldGraphic>();
  if (!graphic) return std::nullopt;

  const auto get = [](const WorldGraphic& faded) { return faded.GetColor().a; };
  const auto set = [](WorldGraphic& faded, float alpha) { faded.SetColor(faded.GetColor().WithAlpha(alpha)); };
  return Property{Vec3(get(*graphic)),
                  [=](Vec3 to, float seconds) { return Tweens::To(*graphic, get, set, to.x, seconds); }};
}

std::optional<Property> PropertyOf(SceneObject& target, AnimationTypes type) {
  const auto on = [&target](auto tween) { return std::bind_front(tween, std::ref(target)); };
  switch (type) {
    case AnimationTypes::Move: return Property{target.LocalPosition(), on(Tweens::Move)};
    case AnimationTypes::Scale: return Property{target.LocalScale(), on(Tweens::Scale)};
    case AnimationTypes::Rotate: return Property{ToEuler(target.LocalRotation()), on(Tweens::Rotate)};
    case AnimationTypes::Fade: return AlphaOf(target);
  }
  return std::nullopt;
}

}  // namespace

void TarnTweenRunner::Play(const TarnTweenData& data) {
  Stop();
  if (!data.Target) {
    Log::Error("Tried to animate an object with no target");
    if (data.OnFinishedCallback) data.OnFinishedCallback();
    return;
  }
  const std::optional<Property> property = PropertyOf(*data.Target, data.AnimationType);
  if (!property) return;

  // `current` was read before the start jump runs, so `By` does not count from `From`: a target at
  // x 5 with `From` 0 and `To` 2 jumps to 0 and ends at 7.
  const Vec3 end = data.AnimationMethod == AnimationMethods::By ? property->current + data.To : data.To;
  _tween = property->tweenTo(end, data.Duration);
  _tween.SetDelay(data.Delay).SetEase(data.EaseType).OnComplete(data.OnFinishedCallback);
  if (data.Loop || data.PingPong) {
    _tween.SetLoops(Tween::kForever, data.PingPong ? LoopType::PingPong : LoopType::Restart);
  }
  // Delay and loops sit on the inner tween, so the jump comes before the delay and is not
  // repeated.
  if (data.StartOffset) {
    _tween = TweenSequence(data.Target.Get()).Append(property->tweenTo(data.From, kJumpSeconds)).Append(_tween);
  }
  // Comes last so that it reaches the outermost tween, which may now be the sequence.
  _tween.UseRealTime();
}

void TarnTweenRunner::Stop() { std::exchange(_tween, {}).Kill(); }

}  // namespace Tarnic::Tweening
