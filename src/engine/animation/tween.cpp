/*
 * Lets callers configure and combine motions through weak handles. Every setter locks the handle
 * first and does nothing if the playable is gone. The Tweens functions build a span that is owned
 * by its target and start it, and a sequence takes such spans over to play them in turn. Pauses
 * and callbacks are spans too.
 */
#include "engine/animation/tween.h"

#include <cmath>
#include <utility>

#include "engine/animation/playable.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

std::shared_ptr<PlayableSequence> AsSequence(const std::weak_ptr<Playable>& playable) {
  // The unchecked cast relies on TweenSequence holding either nothing or the PlayableSequence that
  // its constructor made. Null stays null.
  return std::static_pointer_cast<PlayableSequence>(playable.lock());
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (const auto playable = _playable.lock()) playable->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (const auto playable = _playable.lock()) playable->delaySeconds = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (const auto playable = _playable.lock()) {
    playable->loops = count;
    playable->loopType = type;
  }
  return *this;
}

Tween& Tween::UseRealTime() {
  if (const auto playable = _playable.lock()) playable->usesRealTime = true;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  // There is one slot, so a second callback replaces the first.
  if (const auto playable = _playable.lock()) playable->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill() const {
  if (const auto playable = _playable.lock()) playable->Kill();
}

bool Tween::IsPlaying() const {
  const auto playable = _playable.lock();
  return playable && playable->IsPlaying();
}

// The sequence is running from here on, still empty. Members should be appended before the next
// animation step, in which an empty sequence would complete. The owner must not be null.
TweenSequence::TweenSequence(const Owner* owner)
    : Tween(Playable::Start(std::make_shared<PlayableSequence>(owner->GetLifetime()))) {}

TweenSequence& TweenSequence::Append(const Tween& tween) {
  const auto sequence = AsSequence(_playable);
  // An outdated handle adds nothing. Otherwise the sequence now shares ownership, which keeps the
  // member alive for replays.
  if (auto member = tween._playable.lock(); member && sequence) sequence->Append(std::move(member));
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (const auto sequence = AsSequence(_playable)) {
    // A span with nothing to apply just uses up time. It shares the sequence's owner, so both end
    // together.
    sequence->Append(std::make_shared<PlayableSpan>(sequence->GetOwner(), seconds));
  }
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
  if (const auto sequence = AsSequence(_playable)) {
    // A span of zero seconds completes as soon as its turn comes and passes on all the time it was
    // given, so the call costs the sequence nothing.
    auto call = std::make_shared<PlayableSpan>(sequence->GetOwner(), 0.0f);
    call->onComplete = std::move(callback);
    sequence->Append(std::move(call));
  }
  return *this;
}

Tween Tweens::Progress(const Owner* owner, float seconds, std::function<void(float)> apply,
                       std::function<void()> begin) {
  return Playable::Start(
      std::make_shared<PlayableSpan>(owner->GetLifetime(), seconds, std::move(apply), std::move(begin)));
}

Tween Tweens::Move(SceneObject& target, Vec3 to, float seconds) {
  return To(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tweens::Scale(SceneObject& target, Vec3 to, float seconds) {
  return To(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tweens::Rotate(SceneObject& target, Vec3 to, float seconds) {
  // Runs when the tween's turn comes, since To calls the getter from its begin callback.
  const auto nearestAngles = [to](const SceneObject& object) {
    Vec3 from = ToEuler(object.LocalRotation());
    // Shifts the start by whole turns until it is within 180 degrees of the goal. From 350 to 10
    // the remainder of -340 is 20, so the start becomes -10 and the object turns 20 degrees
    // forward, not 340 back.
    for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - std::remainder(to[axis] - from[axis], 360.0f);
    return from;
  };
  const auto turn = [](SceneObject& object, Vec3 degrees) { object.SetLocalRotation(FromEuler(degrees)); };
  return To(target, nearestAngles, turn, to, seconds);
}

}  // namespace Engine
