#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "framework/services/services_manager.h"

namespace Tarnic::ServicesManagerNS {

/// A notification of the registry. A method added twice is called once.
class ServicesEvent {
 public:
  /// While the registry's status is `outcome`, a handler is called at once instead of being stored.
  explicit ServicesEvent(std::optional<ServicesLocatorStatus> outcome = std::nullopt) : _outcome(outcome) {}

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(T* owner, Method method) {
    if (HasHappened()) return (void)(owner->*method)();
    _signal.AddUnique(owner, method);
  }
  void Add(const Owner* owner, std::function<void()> handler);

  template <class Method>
  void Remove(const Owner* owner, Method method) {
    _signal.Remove(owner, method);
  }
  void RemoveAll(const Owner* owner) { _signal.RemoveAll(owner); }

  void Raise() const { _signal.Raise(); }

 private:
  [[nodiscard]] bool HasHappened() const { return _outcome == ServicesManager::Instance().Status(); }

  std::optional<ServicesLocatorStatus> _outcome;
  Signal<> _signal;
};

/// Raised by the initializer: `ServicesManagerEvents::OnServicesInitialized().Add(this, &Hub::Flush)`.
namespace ServicesManagerEvents {

/// A start-up run ended `INITIALIZED`; a handler added after that is called at once.
[[nodiscard]] ServicesEvent& OnServicesInitialized();
/// A start-up run ended `FAILED`; a handler added after that is called at once.
[[nodiscard]] ServicesEvent& OnServicesInitializationFailed();
/// One more service has had its turn.
[[nodiscard]] ServicesEvent& OnServicesInitProgress();
/// The services were reset, and a new session is wanted.
[[nodiscard]] ServicesEvent& OnForceNewSession();

// For the initializer.
inline void InvokeOnServicesInitialized() { OnServicesInitialized().Raise(); }
inline void InvokeOnServicesInitializationFailed() { OnServicesInitializationFailed().Raise(); }
inline void InvokeOnServicesInitProgress() { OnServicesInitProgress().Raise(); }
inline void InvokeOnServicesReset(bool forceNewSession = true) {
  if (forceNewSession) OnForceNewSession().Raise();
}

}  // namespace ServicesManagerEvents
}  // namespace Tarnic::ServicesManagerNS
