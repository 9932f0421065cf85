#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"

namespace Engine {

/// What a `Tween` handle points to: the delay, the loops and the completion around one pass of something.
class Playable {
 public:
  explicit Playable(std::shared_ptr<const Lifetime> owner) : _owner(std::move(owner)) {}
  virtual ~Playable() = default;

  /// Hands it to the loop, which keeps it until it ends or joins a sequence.
  static Tween Start(std::shared_ptr<Playable> playable);

  /// Answers the seconds that it did not need, once it has ended one way or another.
  [[nodiscard]] std::optional<float> Advance(float seconds);
  /// Makes it ready to play again, for a sequence that loops.
  void Rewind();
  virtual void Kill() { _isKilled = true; }

  [[nodiscard]] bool IsPlaying() const { return !_isKilled && !_isComplete && _owner->IsAlive(); }
  [[nodiscard]] const std::shared_ptr<const Lifetime>& GetOwner() const { return _owner; }

  Ease ease = Ease::OutQuad;
  float delaySeconds = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool usesRealTime = false;
  bool isInSequence = false;
  std::function<void()> onComplete;

 protected:
  [[nodiscard]] bool IsOnWayBack() const { return loopType == LoopType::PingPong && _passes % 2 == 1; }

 private:
  [[nodiscard]] virtual std::optional<float> AdvancePass(float seconds) = 0;
  virtual void RewindPass() = 0;

  std::shared_ptr<const Lifetime> _owner;
  float _waitedSeconds = 0;
  int _passes = 0;
  bool _isComplete = false;
  bool _isKilled = false;
};

/// Reports eased progress for a while.
class PlayableSpan final : public Playable {
 public:
  PlayableSpan(std::shared_ptr<const Lifetime> owner, float seconds, std::function<void(float)> apply = {},
               std::function<void()> begin = {})
      : Playable(std::move(owner)), _seconds(seconds), _apply(std::move(apply)), _begin(std::move(begin)) {}

 private:
  std::optional<float> AdvancePass(float seconds) override;
  void RewindPass() override { _elapsed = 0; }

  float _seconds;
  std::function<void(float)> _apply;
  std::function<void()> _begin;
  float _elapsed = 0;
};

/// Plays its members in turn.
class PlayableSequence final : public Playable {
 public:
  using Playable::Playable;

  void Append(std::shared_ptr<Playable> member);
  void Kill() override;

 private:
  std::optional<float> AdvancePass(float seconds) override;
  void RewindPass() override;

  std::vector<std::shared_ptr<Playable>> _members;
  size_t _current = 0;
};

}  // namespace Engine
