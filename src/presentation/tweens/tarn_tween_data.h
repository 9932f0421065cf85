#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Tarnic::Tweening {

enum class AnimationTypes { Move, Scale, Rotate, Fade };

enum class AnimationMethods {
  To,  ///< ends at `To`
  By,  ///< ends at the value that the target has when it is played, plus `To`
};

/// The description of one tween. Rotations are Euler degrees; a fade uses only the x of `From` and `To`.
struct TarnTweenData {
  Ref<SceneObject> Target;
  AnimationTypes AnimationType = AnimationTypes::Move;
  AnimationMethods AnimationMethod = AnimationMethods::To;
  Ease EaseType = Ease::Linear;
  float Duration = 0;
  float Delay = 0;
  /// Repeats for ever, restarting.
  bool Loop = false;
  /// Repeats for ever, back and forth. Wins over `Loop`.
  bool PingPong = false;
  /// Jumps to `From` before the delay.
  bool StartOffset = true;
  Vec3 From{0};
  Vec3 To{1};
  std::function<void()> OnFinishedCallback;
};

}  // namespace Tarnic::Tweening
