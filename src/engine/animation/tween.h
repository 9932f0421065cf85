#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"

namespace Engine {

class Playable;
class SceneObject;

enum class LoopType { Restart, PingPong };

/// A handle to a motion that starts by itself in the next animation step and ends with its owner. Dropping the handle
/// does not stop it, and an empty or outdated handle is harmless.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Playable> playable) : _playable(std::move(playable)) {}

  /// `Ease::OutQuad` unless set. A sequence leaves easing to its members.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// How many times it plays in all, or `kForever`. A sequence always restarts.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Plays on whatever the time scale, as a UI should. In a sequence, the sequence decides.
  Tween& UseRealTime();
  /// Called once when it has played to its end, never from the call that made it.
  Tween& OnComplete(std::function<void()> callback);

  /// Stops it where it is, without completing it.
  void Kill() const;
  /// True from its making until it completes, is killed or loses its owner.
  [[nodiscard]] bool IsPlaying() const;

 protected:
  friend class TweenSequence;

  std::weak_ptr<Playable> _playable;
};

/// Tweens, pauses and calls that play one after the other. Sequences nest.
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;
  explicit TweenSequence(const Owner* owner);

  /// The tween now waits for its turn. One that is empty, killed or without its owner by then takes no time.
  TweenSequence& Append(const Tween& tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> callback);
};

/// Each tween runs from the value that its target has when its turn comes, and is owned by that target.
/// Those for UI components are in `ui_tweens.h`.
namespace Tweens {

/// Calls `apply` with the eased progress, 0 to 1. `begin`, if given, runs once before the first of those calls.
Tween Progress(const Owner* owner, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});

/// Any property of an owner: `To(image, &UiImage::GetColor, &UiImage::SetColor, red, 0.5f)`.
template <class Target, class Get, class Set, class T>
Tween To(Target& target, Get get, Set set, T to, float seconds) {
  const auto from = std::make_shared<T>();
  const auto apply = [&target, set, from, to](float progress) {
    std::invoke(set, target, progress == 1 ? to : Lerp(*from, to, progress));
  };
  return Progress(&target, seconds, apply, [&target, get, from] { *from = std::invoke(get, target); });
}

// The local transform.
Tween Move(SceneObject& target, Vec3 to, float seconds);
Tween Scale(SceneObject& target, Vec3 to, float seconds);
/// Each Euler angle, in degrees, turns the shortest way.
Tween Rotate(SceneObject& target, Vec3 to, float seconds);

}  // namespace Tweens
}  // namespace Engine
