#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// One state of an `Animator` and the clip that it plays, built by chaining calls.
///
/// A property stays where the last clip left it. The value it had when its track was added is its rest value, to which
/// it returns when the animator restarts. A track whose object has been destroyed does nothing.
class AnimatorState {
 public:
  AnimatorState(std::string name, float seconds) : _name(std::move(name)), _seconds(seconds) {}

  /// Repeats until a trigger or a boolean leads elsewhere.
  AnimatorState& Loop();
  /// Goes on to that state at its end, instead of holding its last pose.
  AnimatorState& Then(std::string state);

  // The local transform. Rotations are Euler degrees taken as written, so 0 to 720 is two turns.
  AnimatorState& Position(SceneObject& target, Keyframes<Vec3> keys);
  AnimatorState& Rotation(SceneObject& target, Keyframes<Vec3> keys);
  AnimatorState& Scale(SceneObject& target, Keyframes<Vec3> keys);
  AnimatorState& UniformScale(SceneObject& target, Keyframes<float> keys);
  /// For other objects than the animator's own: hide that one from an event.
  AnimatorState& Active(SceneObject& target, Keyframes<bool> keys);

  /// Moves the object's UI rect.
  AnimatorState& AnchoredPosition(SceneObject& target, Keyframes<Vec2> keys);
  /// Fades the object's canvas group, which is added where there is none.
  AnimatorState& Alpha(SceneObject& target, Keyframes<float> keys);

  /// Any other keyframed value: `Track<Color>({{0, red}, {1, blue}}, [label](Color c) { label->SetColor(c); })`.
  template <class T>
  AnimatorState& Track(Keyframes<T> keys, std::function<void(T)> apply) {
    if (keys.empty()) return *this;
    _tracks.push_back([keys = std::move(keys), apply = std::move(apply)](float at) { apply(ValueAt(keys, at)); });
    return *this;
  }
  /// A pose computed from how far the clip has played, 0 to 1.
  AnimatorState& Drive(std::function<void(float progress)> apply);

  /// Calls `callback` exactly once each time the clip plays through that moment, however long the frame and whether or
  /// not anything is drawn. It may do anything to the animator or its object.
  AnimatorState& Event(float seconds, std::function<void()> callback);
  /// The same for a method, which is not called once its owner is gone.
  template <class T, class Method>
  AnimatorState& Event(float seconds, T* owner, Method method) {
    return Event(seconds, [receiver = Ref<T>(owner), method] {
      if (receiver) std::invoke(method, *receiver);
    });
  }

 private:
  friend class Animator;

  struct TimedEvent {
    float seconds;
    std::function<void()> callback;
  };

  template <class Target, class T, class Set>
  AnimatorState& Animate(Target& target, Keyframes<T> keys, T rest, Set set) {
    const auto apply = [object = Ref<Target>(target), set](T value) {
      if (object) std::invoke(set, *object, value);
    };
    _restorers.push_back([apply, rest] { apply(rest); });
    return Track<T>(std::move(keys), apply);
  }

  std::string _name;
  float _seconds;
  bool _loops = false;
  std::optional<std::string> _next;
  std::vector<std::function<void(float seconds)>> _tracks;
  std::vector<std::function<void()>> _restorers;
  std::vector<TimedEvent> _events;
};

}  // namespace Engine
