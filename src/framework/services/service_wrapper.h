#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "framework/services/service.h"

namespace Tarnic::ServicesManagerNS {

/// The registry's record of one service. It runs the service's initialisations, each within a time-out.
class ServiceWrapper final : public Owner {
 public:
  /// For a service that a scene object owns.
  ServiceWrapper(std::type_index type, Owner& service);
  ServiceWrapper(std::type_index type, std::unique_ptr<Owner> service);

  /// Joins the initialisation that is running, if one is. A negative time-out is none, and the service's own replaces
  /// the one given. Time in the background does not count. After a time-out `AsyncInit` runs on, but what it answers
  /// is dropped.
  Task<ServiceInitializationResponse> InitializeService(int timeoutSeconds = 0);
  /// Whoever awaits a running initialisation gets `NotStarted`.
  void ResetService();

  [[nodiscard]] std::type_index Type() const { return _type; }
  /// The type's full name, as in "Tarnic.Scenes.ScenesService".
  [[nodiscard]] const std::string& TypeName() const { return _typeName; }
  /// The service as a `T`, or null.
  template <class T = IService>
  [[nodiscard]] T* Instance() const {
    return dynamic_cast<T*>(_instance.Get());
  }
  [[nodiscard]] ServiceTypeList Dependencies() const;

  [[nodiscard]] ServiceStatus Status() const { return _status; }
  [[nodiscard]] const ServiceInitializationResponse& InitResponse() const { return _initResponse; }
  /// The real seconds that the last initialisation took.
  [[nodiscard]] float InitDuration() const { return _initDuration; }

 private:
  Task<> RunAsyncInit(int timeoutSeconds);
  void OnServiceInitialized(const ServiceInitializationResponse& response);

  std::type_index _type;
  std::string _typeName;
  Ref<Owner> _instance;
  std::unique_ptr<Owner> _ownedInstance;
  std::optional<TaskCompletionSource<ServiceInitializationResponse>> _initTsc;
  double _initStartTime = 0;
  ServiceStatus _status = ServiceStatus::NOT_STARTED;
  ServiceInitializationResponse _initResponse = ServiceInitializationResponse::NotStarted;
  float _initDuration = 0;
};

}  // namespace Tarnic::ServicesManagerNS
