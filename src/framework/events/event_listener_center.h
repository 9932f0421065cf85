#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/events/reactive_property.h"

namespace Tarnic::Services::DevTools::EventListener {

/// Named reactive properties. A key keeps the value type that it was first used with; any other throws.
class ListenerPool {
 public:
  template <class T>
  [[nodiscard]] ReactiveProperty<T>& GetNotification(const std::string& key) {
    std::any& held = _listeners.try_emplace(key, ReactiveProperty<T>()).first->second;
    if (auto* property = std::any_cast<ReactiveProperty<T>>(&held)) return *property;
    throw std::invalid_argument("The Reactive property you ask is not of the same type.");
  }

  template <class T>
  void SetValueAndForceNotify(const std::string& key, T value) {
    GetNotification<T>(key).SetValueAndForceNotify(std::move(value));
  }
  template <class T>
  void Trigger(const std::string& key, T value) {
    SetValueAndForceNotify(key, std::move(value));
  }
  /// Notifies without changing the value.
  template <class T>
  void ForceNotify(const std::string& key) {
    GetNotification<T>(key).NotifyAll();
  }

  template <class T>
  void SubscribeUntilDestroy(const std::string& key, Ref<SceneObject> target, typename ActionDef<T>::Action action,
                             typename ActionDef<T>::Filter filter = {}) {
    GetNotification<T>(key).Subscribe(std::move(action), std::move(filter))->TakeUntilDestroy(std::move(target));
  }

 private:
  std::map<std::string, std::any> _listeners;
};

/// The named pools of the running program. Main thread only.
namespace EventListenerCenter {

/// Creates the pool when the key is new.
[[nodiscard]] std::shared_ptr<ListenerPool> GetPool(const std::string& key = "default");
[[nodiscard]] inline std::shared_ptr<ListenerPool> Default() { return GetPool(); }
void DestroyPool(const std::string& key);

template <class T>
void Subscribe(const std::string& key, Ref<SceneObject> target, typename ActionDef<T>::Action action,
               typename ActionDef<T>::Filter filter = {}) {
  Default()->SubscribeUntilDestroy<T>(key, std::move(target), std::move(action), std::move(filter));
}

template <class T>
void TriggerEvent(const std::string& key, T value) {
  Default()->Trigger(key, std::move(value));
}

}  // namespace EventListenerCenter
}  // namespace Tarnic::Services::DevTools::EventListener
