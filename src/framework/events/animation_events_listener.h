#pragma once

#include <map>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Game::Utils {

/// Fans an animator's events out to code, by name. A listener is a method, or a function, of an owner.
class AnimationEventsListener final : public Engine::Component {
 public:
  template <class T, class Action>
  void AddEventListener(const std::string& eventName, T* owner, Action action) {
    _listeners[eventName].Add(owner, std::move(action));
  }
  template <class Method>
  void RemoveEventListener(const std::string& eventName, const Owner* owner, Method method) {
    if (_listeners.contains(eventName)) _listeners[eventName].Remove(owner, method);
  }

  /// These hear every event, and are given its name.
  template <class T, class Action>
  void AddGenericListener(T* owner, Action action) {
    _genericListeners.Add(owner, std::move(action));
  }
  template <class Method>
  void RemoveGenericListener(const Owner* owner, Method method) {
    _genericListeners.Remove(owner, method);
  }

  /// Calls the name's listeners, then the generic ones. One that throws is logged, and the others still run.
  void Raise(const std::string& eventName) {
    if (_listeners.contains(eventName)) _listeners[eventName].RaiseGuarded();
    _genericListeners.RaiseGuarded(eventName);
  }

 private:
  std::map<std::string, Engine::Signal<>> _listeners;
  Engine::Signal<const std::string&> _genericListeners;
};

}  // namespace Game::Utils
