#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/data/enum_names.h"
#include "framework/prelude.h"

namespace Tarnic::ServicesManagerNS {

enum class ServiceStatus { SUCCESS, FAILURE, IN_PROGRESS, NOT_STARTED, UNKNOWN };
ENUM_NAMES(ServiceStatus, SUCCESS, FAILURE, IN_PROGRESS, NOT_STARTED, UNKNOWN)

/// The answer of one initialisation: `co_return ServiceInitializationResponse::Success;`.
class ServiceInitializationResponse {
 public:
  static const ServiceInitializationResponse NotStarted;
  static const ServiceInitializationResponse Success;
  static const ServiceInitializationResponse Failure;
  static const ServiceInitializationResponse Timeout;
  /// For a service that gave up waiting on something but still counts as initialised.
  static const ServiceInitializationResponse SuccessTimeout;

  ServiceInitializationResponse(ServiceStatus status, std::optional<std::string> details);

  [[nodiscard]] ServiceStatus Status() const { return _status; }
  /// Free text for people and analytics: why it failed or, on a success, a warning.
  [[nodiscard]] const std::optional<std::string>& Details() const { return _details; }

  bool operator==(const ServiceInitializationResponse&) const = default;

 private:
  ServiceStatus _status;
  std::optional<std::string> _details;
};

/// A package's one long-lived object. It is created by name from the settings' service list, finds its collaborators
/// with `GetService` inside `AsyncInit`, and lasts until the program quits.
/// Derive from `Service`, or from `Component` and this where the engine's steps are needed.
class IService {
 public:
  virtual ~IService() = default;

  /// An exception counts as a failure whose details are its message.
  virtual Task<ServiceInitializationResponse> AsyncInit() = 0;
  /// Undoes what `AsyncInit` set up, so that it can run again. It also reaches a service that never started, and one
  /// whose `AsyncInit` timed out and still runs: `CancelTasks()` ends that.
  virtual void ResetService() = 0;
};

/// The base of a service that is not a scene component.
class Service : public Owner, public IService {};

using ServiceTypeList = std::vector<std::type_index>;

/// A service that starts only after others have succeeded: `return {typeid(DataCacheLocal), typeid(UserId)};`.
class IServiceWithDependencies {
 public:
  virtual ~IServiceWithDependencies() = default;
  [[nodiscard]] virtual ServiceTypeList GetDependencyClasses() const = 0;
};

/// A service with its own initialisation time-out.
class IServiceTimeoutOverride {
 public:
  virtual ~IServiceTimeoutOverride() = default;
  /// In seconds; negative for none.
  [[nodiscard]] virtual int InitTimeoutDelay() const = 0;
};

}  // namespace Tarnic::ServicesManagerNS
