/*
 * Passes shared values on to a platform controller that exists only between AsyncInit and
 * ResetService. Every read and write checks for that controller first. At start the service also
 * records this application's version and build, though the controller created here stores nothing.
 */
#include "identity/shared_data/shared_data_service.h"

#include "framework/services/services_manager.h"
#include "storage/data_cache_local.h"

namespace Tarnic::SharedData {

using AppId::ApplicationIdService;
using DataCacheLocalNS::DataCacheLocal;

Task<ServiceInitializationResponse> SharedDataService::AsyncInit() {
  _controller = std::make_unique<AndroidController>();
  _controller->Init(*GetService<DataCacheLocal>());
  // Comes after the controller is created, because SetString would otherwise drop both values.
  SaveVersion(*GetService<ApplicationIdService>());
  co_return ServiceInitializationResponse::Success;
}

// Harmless before a start or when called twice, as the controller may be null.
void SharedDataService::ResetService() {
  if (_controller) _controller->Reset();
  _controller.reset();
}

ServiceTypeList SharedDataService::GetDependencyClasses() const {
  return {typeid(ApplicationIdService), typeid(DataCacheLocal)};
}

void SharedDataService::SetString(std::string_view key, std::string_view value) {
  if (_controller) _controller->SetString(key, value);
}

void SharedDataService::SetInt(std::string_view key, int value) {
  if (_controller) _controller->SetInt(key, value);
}

void SharedDataService::SetFloat(std::string_view key, float value) {
  if (_controller) _controller->SetFloat(key, value);
}

std::optional<std::string> SharedDataService::GetString(std::string_view key) const {
  // The controller returns a plain string, so once started a missing value reads as an empty
  // string, not as nullopt. The numeric getters pass the controller's nullopt through.
  return _controller ? std::optional(_controller->GetString(key)) : std::nullopt;
}

std::optional<int> SharedDataService::GetInt(std::string_view key) const {
  return _controller ? _controller->GetInt(key) : std::nullopt;
}

std::optional<float> SharedDataService::GetFloat(std::string_view key) const {
  return _controller ? _controller->GetFloat(key) : std::nullopt;
}

void SharedDataService::SaveVersion(const ApplicationIdService& appId) {
  // An over-the-air test build is installed beside the store's, and so has keys of its own.
  const std::string prefix = appId.AppSlug() + (appId.PackageIdentifier().ends_with(".ota") ? ".ota" : "");
  // A slug of "park" gives "park_version", or "park.ota_version" when the package identifier ends
  // in ".ota".
  SetString(prefix + "_version", appId.Version());
  // Stored as text, so it is to be read with GetString, not GetInt.
  SetString(prefix + "_build", std::to_string(appId.BuildNumber()));
}

}  // namespace Tarnic::SharedData
