/*
 * Advances tweens once per animation step and passes unused time along. RunningTweens holds the
 * playables that stand alone, while a sequence holds and advances its own members. Advance wraps
 * delay, loops and completion around AdvancePass, where spans and sequences differ. An empty
 * result means that more time is needed; a number is the time left over.
 */
#include "engine/animation/playable.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// Steps the tweens that are in no sequence.
class RunningTweens final : public Owner {
 public:
  RunningTweens() { Runtime::Current().On(Phase::Animation).Add(this, &RunningTweens::Step); }

  void Add(std::shared_ptr<Playable> tween) { _tweens.push_back(std::move(tween)); }

 private:
  void Step() {
    // By index and up to the present end: a tween that a callback makes starts in the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
      // Refers to the playable itself, so it stays valid when a callback adds a tween and the
      // vector reallocates.
      Playable& tween = *_tweens[i];
      // Its sequence advances it; stepping it here as well would give it the time twice.
      if (tween.isInSequence) continue;
      try {
        (void)tween.Advance(tween.usesRealTime ? Time::UnscaledDelta() : Time::Delta());
      } catch (...) {
        Log::Exception(std::current_exception());
        // Killed so that it does not throw again in every frame; the remaining tweens still get
        // their step.
        tween.Kill();
      }
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->isInSequence || !tween->IsPlaying(); });
  }

  std::vector<std::shared_ptr<Playable>> _tweens;
};

}  // namespace

Tween Playable::Start(std::shared_ptr<Playable> playable) {
  const Tween handle(playable);
  Slot<RunningTweens>().Add(std::move(playable));
  return handle;
}

std::optional<float> Playable::Advance(float seconds) {
  // An ended member hands back all its time, so that its sequence moves straight on.
  if (!IsPlaying()) return seconds;
  if (const float delayLeft = delaySeconds - _waitedSeconds; delayLeft > 0) {
    // With 0.1 of the delay left and a step of 0.3, the wait is marked as done and 0.2 goes to the
    // first pass.
    _waitedSeconds = seconds < delayLeft ? _waitedSeconds + seconds : delaySeconds;
    if (seconds < delayLeft) return std::nullopt;
    seconds -= delayLeft;
  }

  // One step can finish several passes: a 0.1-second span that loops forever uses up 0.25 as two
  // whole passes and half of a third.
  while (const std::optional<float> left = AdvancePass(seconds)) {
    // A callback in the pass may have killed it, and then onComplete must not run.
    if (!IsPlaying()) return left;
    // kForever is negative, so the first comparison alone would end it after one pass.
    if (++_passes >= loops && loops != Tween::kForever) {
      _isComplete = true;
      if (onComplete) Guarded(onComplete);
      return left;
    }
    // Comes after the count, whose parity tells a ping-pong which way the new pass runs. The delay
    // is not waited for again.
    RewindPass();
    if (*left >= seconds) break;  // a pass that takes no time must not spin
    seconds = *left;
  }
  return std::nullopt;
}

// Restores the delay and the loop count, but a killed playable stays killed and is skipped in
// later loops.
void Playable::Rewind() {
  _waitedSeconds = 0;
  _passes = 0;
  _isComplete = false;
  RewindPass();
}

std::optional<float> PlayableSpan::AdvancePass(float seconds) {
  // Cleared before the call, so the start value is read once, after the delay, and kept through
  // later loops.
  if (_begin) std::exchange(_begin, nullptr)();
  _elapsed += seconds;
  // A span of no length ends at once, which also keeps the division below away from zero.
  const bool hasEnded = _elapsed >= _seconds;
  const float progress = hasEnded ? 1 : _elapsed / _seconds;
  if (_apply) _apply(Eased(ease, IsOnWayBack() ? 1 - progress : progress));
  // At 0.4 of 0.5 seconds, a step of 0.2 leaves 0.1. A negative length counts as zero, so no extra
  // time is handed on.
  return hasEnded ? std::optional(_elapsed - std::max(_seconds, 0.0f)) : std::nullopt;
}

void PlayableSequence::Append(std::shared_ptr<Playable> member) {
  // The exchange claims the member as it checks it, so a tween can join one sequence at most.
  // RunningTweens lets go of it in its next step.
  if (member.get() == this || std::exchange(member->isInSequence, true)) return;
  _members.push_back(std::move(member));
}

void PlayableSequence::Kill() {
  Playable::Kill();
  for (const auto& member : _members) member->Kill();
}

std::optional<float> PlayableSequence::AdvancePass(float seconds) {
  // Leftover time flows on within the step: with members of 0.2 and 0.5 seconds, a step of 0.3
  // gives the second one 0.1. A member's callback may kill the sequence, hence the check each
  // time.
  for (; _current < _members.size() && IsPlaying(); ++_current) {
    const std::optional<float> left = _members[_current]->Advance(seconds);
    if (!left) return std::nullopt;
    seconds = *left;
  }
  return seconds;
}

void PlayableSequence::RewindPass() {
  _current = 0;
  for (const auto& member : _members) member->Rewind();
}

}  // namespace Engine
