#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/routine.h"
#include "framework/prelude.h"

namespace Tarnic::Tools::Extensions::AnimatorUtils {

/// Plays the state from its start, and ends when that has played once, has been left or its animator is gone.
inline Routine PlayAndWaitAnimationEnd(Ref<Animator> animator, std::string stateName) {
  animator->Play(stateName);
  do {
    co_await NextFrame();
  } while (animator && animator->StateName() == stateName && animator->NormalizedTime() < 1);
}

}  // namespace Tarnic::Tools::Extensions::AnimatorUtils
