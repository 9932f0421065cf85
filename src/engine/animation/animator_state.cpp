/*
 * Builds a state through chained calls that return the same object. Each property call goes
 * through Animate, which stores a restorer with the value read at that moment and then hands the
 * keys to Track. Tracks run on the clip's time in seconds, and events are kept sorted by theirs.
 */
#include "engine/animation/animator_state.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

AnimatorState& AnimatorState::Loop() {
  _loops = true;
  return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
  _next = std::move(state);
  return *this;
}

AnimatorState& AnimatorState::Position(SceneObject& target, Keyframes<Vec3> keys) {
  return Animate(target, std::move(keys), target.LocalPosition(), &SceneObject::SetLocalPosition);
}

AnimatorState& AnimatorState::Rotation(SceneObject& target, Keyframes<Vec3> keys) {
  // The rest value is held in Euler degrees like the keys, so restoring uses the same setter.
  return Animate(target, std::move(keys), ToEuler(target.LocalRotation()),
                 [](SceneObject& object, Vec3 degrees) { object.SetLocalRotation(FromEuler(degrees)); });
}

AnimatorState& AnimatorState::Scale(SceneObject& target, Keyframes<Vec3> keys) {
  return Animate(target, std::move(keys), target.LocalScale(), &SceneObject::SetLocalScale);
}

AnimatorState& AnimatorState::UniformScale(SceneObject& target, Keyframes<float> keys) {
  return Animate(target, std::move(keys), target.LocalScale().x,
                 [](SceneObject& object, float scale) { object.SetLocalScale(Vec3(scale)); });
}

AnimatorState& AnimatorState::Active(SceneObject& target, Keyframes<bool> keys) {
  return Animate(target, std::move(keys), target.IsActiveSelf(), &SceneObject::SetActive);
}

AnimatorState& AnimatorState::AnchoredPosition(SceneObject& target, Keyframes<Vec2> keys) {
  UiRect& rect = target.GetOrAdd<UiRect>();
  return Animate(rect, std::move(keys), rect.AnchoredPosition(), &UiRect::SetAnchoredPosition);
}

AnimatorState& AnimatorState::Alpha(SceneObject& target, Keyframes<float> keys) {
  CanvasGroup& group = target.GetOrAdd<CanvasGroup>();
  return Animate(group, std::move(keys), group.Alpha(), &CanvasGroup::SetAlpha);
}

AnimatorState& AnimatorState::Drive(std::function<void(float progress)> apply) {
  // The length is copied into the track. Two seconds into an 8-second clip gives 0.25; a clip
  // without length gives 1 instead of dividing by zero.
  _tracks.push_back([apply = std::move(apply), length = _seconds](float at) { apply(length > 0 ? at / length : 1); });
  return *this;
}

AnimatorState& AnimatorState::Event(float seconds, std::function<void()> callback) {
  // A moment past the end is pulled back to it: 3 in a 2-second clip is stored as 2.
  const float within = std::min(seconds, _seconds);
  // Inserting after equal times keeps events of the same moment in the order they were added.
  _events.insert(std::ranges::upper_bound(_events, within, {}, &TimedEvent::seconds), {within, std::move(callback)});
  return *this;
}

}  // namespace Engine
