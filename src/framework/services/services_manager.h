#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/services/service.h"
#include "framework/services/service_wrapper.h"

namespace Tarnic::ServicesManagerNS {

/// The state of the whole registry. `FAILED` also counts as at least `INITIALIZED`.
enum class ServicesLocatorStatus { NOT_STARTED, INSTANTIATING, INSTANTIATED, INITIALIZING, INITIALIZED, FAILED = 6 };
ENUM_NAMES(ServicesLocatorStatus, NOT_STARTED, INSTANTIATING, INSTANTIATED, INITIALIZING, INITIALIZED, FAILED)

/// The registry through which services and game code find a service. Main thread only.
class ServicesManager {
 public:
  ~ServicesManager();

  [[nodiscard]] static ServicesManager& Instance();

  /// The service once its own initialisation has succeeded; otherwise null, with an error.
  /// With `skipInitializedCheck`, the service in any state, or quietly null when it is not registered.
  template <class T>
  [[nodiscard]] Ref<T> GetService(bool skipInitializedCheck = false) const {
    if (!skipInitializedCheck && !CheckInitialized(typeid(T))) return nullptr;
    const ServiceWrapper* wrapper = FindWrapper(typeid(T));
    return wrapper ? wrapper->Instance<T>() : nullptr;
  }
  /// The service once it has succeeded; otherwise quietly null. For one that may be absent or not started yet.
  template <class T>
  [[nodiscard]] Ref<T> TryGetService() const {
    const ServiceWrapper* wrapper = FindWrapper(typeid(T));
    return wrapper && wrapper->Status() == ServiceStatus::SUCCESS ? wrapper->Instance<T>() : nullptr;
  }

  /// `UNKNOWN`, with an error, for a type that is not registered.
  [[nodiscard]] ServiceStatus GetServiceStatus(std::type_index type) const;
  template <class T>
  [[nodiscard]] ServiceStatus GetServiceStatus() const {
    return GetServiceStatus(typeid(T));
  }

  /// Null, with an error, for a type that is not registered.
  [[nodiscard]] ServiceWrapper* GetServiceWrapper(std::type_index type) const;
  /// Quietly null for a type that is not registered.
  [[nodiscard]] ServiceWrapper* FindWrapper(std::type_index type) const;
  [[nodiscard]] ServiceWrapper* FindWrapper(std::string_view fullName) const;
  /// In the order of registration.
  [[nodiscard]] const std::vector<std::unique_ptr<ServiceWrapper>>& Services() const { return _services; }
  [[nodiscard]] const std::unordered_map<std::type_index, ServiceWrapper*>& ServicesByType() const {
    return _servicesByType;
  }

  [[nodiscard]] ServicesLocatorStatus Status() const { return _status; }
  [[nodiscard]] bool IsInitialized() const { return _status == ServicesLocatorStatus::INITIALIZED; }
  /// From 0 to 1.
  [[nodiscard]] float InitProgress() const { return _initProgress; }

 private:
  friend class ServicesInitializer;

  /// Throws for a type that is already registered.
  void RegisterService(std::unique_ptr<ServiceWrapper> wrapper);
  void ResetServicesRegistry();
  void DestroyServices();
  [[nodiscard]] bool CheckInitialized(std::type_index type) const;

  std::vector<std::unique_ptr<ServiceWrapper>> _services;
  std::unordered_map<std::type_index, ServiceWrapper*> _servicesByType;
  ServicesLocatorStatus _status = ServicesLocatorStatus::NOT_STARTED;
  float _initProgress = 0;
};

/// Short for `ServicesManager::Instance().GetService<T>()`.
template <class T>
[[nodiscard]] Ref<T> GetService() {
  return ServicesManager::Instance().GetService<T>();
}

/// Short for `ServicesManager::Instance().TryGetService<T>()`.
template <class T>
[[nodiscard]] Ref<T> TryGetService() {
  return ServicesManager::Instance().TryGetService<T>();
}

}  // namespace Tarnic::ServicesManagerNS
