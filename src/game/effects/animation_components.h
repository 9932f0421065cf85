#pragma once

#include <string>

#include "engine/core/math.h"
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

/// Keeps its object turned to the main camera, or away from it.
class Billboard final : public Component {
 public:
  bool inverted = false;

 private:
  void Update() override;
};

/// Hides its object on one platform.
class DisableOnPlatform final : public Component {
 public:
  /// As `DeviceFacts::platformName` gives it.
  std::string PlatformToDisable = "Android";

 private:
  void OnStart() override;
};

/// Puts its object's UI rect back whenever that becomes active, so that a reopened list starts at its top.
class ReplaceScrollUI final : public Component {
 public:
  explicit ReplaceScrollUI(Vec2 initPos = Vec2(0)) : _initPos(initPos) {}

 private:
  void OnEnable() override;

  Vec2 _initPos;
};

}  // namespace Vantoly
