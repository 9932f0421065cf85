#include "game/effects/animation_components.h"

#include "engine/animation/animator.h"
#include "engine/core/waits.h"
#include "engine/data/random.h"
#include "engine/platform/platform.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/camera.h"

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
  CallAfter(this, GameSeconds(Random::Shared().Range(minDelay, maxDelay)), [this, animator] {
    animator->SetEnabled(true);
    DestroyComponent();
  });
}

void Billboard::Update() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 forward = (camera->Object().Position() - Object().Position()) * (inverted ? -1.0f : 1.0f);
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  Object().SetRotation(FromEuler(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0))));
}

void DisableOnPlatform::OnStart() {
  if (GetPlatform().Device().platformName == PlatformToDisable) Object().SetActive(false);
}

void ReplaceScrollUI::OnEnable() { Object().GetOrAdd<UiRect>().SetAnchoredPosition(_initPos); }

}  // namespace Vantoly
