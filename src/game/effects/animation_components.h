#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class Animator;
}

namespace Vantoly {

/// Plays one state of an animator whenever its object becomes active.
class AnimationBehaviour final : public Component {
 public:
  struct Options {
    /// From 0 to 1 of the state's length.
    float startAt = 0;
    float speed = 1;
    /// Starts anywhere instead.
    bool random = false;
  };

  AnimationBehaviour(Ref<Animator> animator, std::string state, Options options);

 private:
  void OnEnable() override;

  Ref<Animator> _animator;
  std::string _fullPathHash;
  float _startAt;
  float _speed;
  bool _random;
};

/// Holds its object's animator back for a moment at the start, so that identical objects move out of step.
class AnimatorRandomizer final : public Component {
 public:
  /// In seconds.
  float minDelay = 0.1f;
  float maxDelay = 1;

 private:
  void OnStart() override;
};

}  // namespace Vantoly
