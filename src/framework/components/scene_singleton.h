#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <typeindex>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

/// What `SceneSingleton` keeps and does for one component type.
class SceneSingletonState : public Owner {
 public:
  using Factory = std::unique_ptr<Component> (*)();
  using Test = bool (*)(const Component&);

  SceneSingletonState();

  [[nodiscard]] Component* FindOrCreate(std::type_index type, Test isInstance, Factory create);
  void Store(Component* instance);

 private:
  void Create(const std::string& typeName, Factory create);

  std::recursive_mutex _lock;
  Ref<Component> _instance;
  /// Such an instance goes only when the application does, or for good.
  bool _isKeptAcrossLoads = false;
  /// Set after every component has heard of the quit, so that they can still use the instance to save.
  bool _applicationHasQuit = false;
};

/// The base of a component of which the game wants exactly one: `class Clock : public SceneSingleton<Clock>`.
template <class T>
class SceneSingleton : public Component {
 public:
  /// Found in the scenes or created, and then kept across scene loads. Null, with a warning, once the application has
  /// quit or a kept instance has been destroyed.
  [[nodiscard]] static Ref<T> Instance() {
    const auto isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    const auto create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    return static_cast<T*>(Slot<State>().FindOrCreate(typeid(T), isInstance, create));
  }
  static void SetInstance(T* instance) { Slot<State>().Store(instance); }

 private:
  struct State : SceneSingletonState {};
};

}  // namespace Vantoly
