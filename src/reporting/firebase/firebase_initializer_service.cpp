/*
 * Runs Firebase's dependency check and shares its outcome. AsyncInit keeps the task of the check
 * and returns it again on a later start, while WaitToBeReady awaits that task for other services
 * and reduces its status to a yes or no.
 */
#include "reporting/firebase/firebase_initializer_service.h"

#include <fmt/format.h>

#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"
#include "sdk/analytics/firebase.h"

namespace Tarnic::Analytics {

Task<bool> FirebaseInitializerService::WaitToBeReady() {
  const auto initializer = GetService<FirebaseInitializerService>();
  if (!initializer) co_return false;

  // The dereference relies on AsyncInit having run, since the optional is empty before that.
  const ServiceInitializationResponse response = co_await *initializer->StatusTask();
  if (response == ServiceInitializationResponse::Success) co_return true;
  TarnLog::Error(fmt::format("Failed to initialize Firebase because the status is '{}'", EnumName(response.Status())));
  co_return false;
}

Task<ServiceInitializationResponse> FirebaseInitializerService::AsyncInit() {
  // A failed check is kept as well, so starting the service again doesn't retry it.
  if (!_statusTask) _statusTask = CheckDependencies();
  return *_statusTask;
}

Task<ServiceInitializationResponse> FirebaseInitializerService::CheckDependencies() {
  try {
    const Sdk::FirebaseDependencyStatus status = co_await Sdk::GetFirebase().CheckAndFixDependencies();
    if (status == Sdk::FirebaseDependencyStatus::Available) co_return ServiceInitializationResponse::Success;
    TarnLog::Error(fmt::format("Could not resolve all Firebase dependencies: {}", EnumName(status)));
  } catch (const std::exception& error) {
    TarnLog::Exception(error);
  }
  // A standard exception from the check also ends up here, so those who await the kept task get a
  // status instead of the exception.
  co_return ServiceInitializationResponse::Failure;
}

}  // namespace Tarnic::Analytics
