/*
 * Controls when and where animators begin: one component restarts a chosen state on every
 * activation, the other switches the animator off at the start and on again after a random delay.
 */
#include "game/effects/animation_components.h"

#include "engine/animation/animator.h"
#include "engine/core/waits.h"
#include "engine/data/random.h"
#include "engine/scene/scene_object.h"

namespace Vantoly {

AnimationBehaviour::AnimationBehaviour(Ref<Animator> animator, std::string state, Options options)
    : _animator(std::move(animator)),
      _fullPathHash(std::move(state)),
      _startAt(options.startAt),
      _speed(options.speed),
      _random(options.random) {}

void AnimationBehaviour::OnEnable() {
  _animator->Play(_fullPathHash, _random ? Random::Shared().NextFloat() : _startAt);
  _animator->SetSpeed(_speed);
}

void AnimatorRandomizer::OnStart() {
  const Ref<Animator> animator = Object().Get<Animator>();
  animator->SetEnabled(false);
  // The component is needed only until the animator runs again, so it removes itself as the
  // callback's last step.
  CallAfter(this, GameSeconds(Random::Shared().Range(minDelay, maxDelay)), [this, animator] {
    animator->SetEnabled(true);
    DestroyComponent();
  });
}

}  // namespace Vantoly
