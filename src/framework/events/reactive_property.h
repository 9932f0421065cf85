#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Tarnic::Services::DevTools::EventListener {

/// A function of a property's new value and, if it takes two, the previous one. Copies are the same function, which is
/// how a second subscription of it is recognised.
template <class T, class Result>
class ChangeFunction {
 public:
  ChangeFunction() = default;
  template <std::invocable<const T&, const T&> Function>
    requires(!std::same_as<Function, ChangeFunction>)
  ChangeFunction(Function function) : _function(std::make_shared<Stored>(std::move(function))) {}
  template <std::invocable<const T&> Function>
  ChangeFunction(Function function)
      : ChangeFunction([function = std::move(function)](const T& value, const T&) { return function(value); }) {}

  Result operator()(const T& value, const T& oldValue) const { return (*_function)(value, oldValue); }
  explicit operator bool() const { return _function != nullptr; }
  bool operator==(const ChangeFunction&) const = default;

 private:
  using Stored = std::function<Result(const T&, const T&)>;

  std::shared_ptr<Stored> _function;
};

/// One subscription to a `ReactiveProperty`.
template <class T>
class ActionDef {
 public:
  using Action = ChangeFunction<T, void>;
  using Filter = ChangeFunction<T, bool>;

  explicit ActionDef(Action action, Filter filter = {}) : _action(std::move(action)), _filter(std::move(filter)) {}

  /// Ends the subscription with that object; with a missing one, at once.
  void TakeUntilDestroy(Ref<SceneObject> target) { _target = std::move(target); }
  [[nodiscard]] bool Subscribable() const { return !_target || *_target; }
  [[nodiscard]] bool IsMadeFrom(const Action& action) const { return _action == action; }

  void Notify(const T& value, const T& oldValue) const {
    if (_action && (!_filter || _filter(value, oldValue))) _action(value, oldValue);
  }

 private:
  Action _action;
  Filter _filter;
  std::optional<Ref<SceneObject>> _target;
};

/// A value that tells its subscribers, newest first, of every set. Main thread only.
template <class T>
class ReactiveProperty {
 public:
  using Action = ActionDef<T>::Action;
  using Filter = ActionDef<T>::Filter;
  using Subscription = std::shared_ptr<ActionDef<T>>;

  [[nodiscard]] const T& Value() const { return _value; }

  /// Answers the existing subscription when the action has one.
  Subscription Subscribe(Action action, Filter filter = {}) {
    if (Subscription existing = Contains(action)) return existing;
    return _actions.emplace_back(std::make_shared<ActionDef<T>>(std::move(action), std::move(filter)));
  }

  /// The action's subscription, or null.
  [[nodiscard]] Subscription Contains(const Action& action) const {
    const auto found = std::ranges::find_if(_actions, [&](const Subscription& def) { return def->IsMadeFrom(action); });
    return found == _actions.end() ? nullptr : *found;
  }

  /// Notifies also when the value stays the same.
  void SetValueAndForceNotify(T value) {
    _oldValue = std::exchange(_value, std::move(value));
    NotifyAll();
  }

  /// Those who subscribe meanwhile wait for the next notification. An exception ends it and reaches the caller.
  void NotifyAll() {
    std::erase_if(_actions, [](const Subscription& def) { return !def->Subscribable(); });
    for (const Subscription& def : std::vector(_actions.rbegin(), _actions.rend())) def->Notify(_value, _oldValue);
  }

 private:
  std::vector<Subscription> _actions;
  T _value{};
  T _oldValue{};
};

}  // namespace Tarnic::Services::DevTools::EventListener
