#pragma once

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Tarnic::Loading {

/// The studio's logo, whose animation plays when its object becomes active.
class AnimatedTarnicLogo final : public Component {
 public:
  /// Completes at the animation's end, and at once from then on.
  Task<bool> RunAnimation() {
    Object().SetActive(true);
    return _animationTcs.GetTask();
  }
  /// For the event at the end of the animation.
  void OnAnimationFinished() { _animationTcs.SetResult(true); }

 private:
  TaskCompletionSource<bool> _animationTcs;
};

}  // namespace Tarnic::Loading
