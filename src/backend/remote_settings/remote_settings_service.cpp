#include "backend/remote_settings/remote_settings_service.h"

#include "backend/remote_settings/remote_settings_config.h"
#include "backend/remote_settings/remote_settings_controller.h"
#include "engine/scene/scene_object.h"
#include "framework/services/services_manager.h"
#include "framework/staff/tarnicer_checker.h"

namespace Tarnic::RemoteSettings {

using Analytics::AnalyticsService;
using DataCacheLocalNS::DataCacheLocal;
using DataCacheNS::DataCache;
using DateUtilities::OnlineDateService;
using GeoLocation::GeoLocationService;

RemoteSettingsService::RemoteSettingsService() = default;
RemoteSettingsService::~RemoteSettingsService() = default;

ServiceTypeList RemoteSettingsService::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(DataCacheLocal), typeid(DataCache), typeid(GeoLocationService),
          typeid(OnlineDateService)};
}

Task<ServiceInitializationResponse> RemoteSettingsService::AsyncInit() {
  if (!RemoteSettingsConfig::Instance()) co_return ServiceInitializationResponse::Failure;

  _controller = std::make_unique<RemoteSettingsController>(RemoteSettingsController::Services{
      GetService<AnalyticsService>(), GetService<DataCacheLocal>(), GetService<DataCache>(),
      GetService<GeoLocationService>(), GetService<OnlineDateService>()});
  const ServiceInitializationResponse response = co_await _controller->Init();

  if (response.Status() == ServiceStatus::SUCCESS) _commands = TarnicerChecker::CreateStaffCommands(kCommandsTemplate);
  co_return response;
}

void RemoteSettingsService::ResetService() {
  CancelTasks();
  if (_controller) _controller->CancelTasks();
  if (_commands) _commands->Destroy();
}

REMOTE_FILE_SOURCE RemoteSettingsService::RemoteSettingsSource() const {
  return _controller ? _controller->Source() : REMOTE_FILE_SOURCE::NONE;
}

std::shared_ptr<const SegmentationFile> RemoteSettingsService::SegmentationFile() const {
  return _controller ? _controller->Segmentation() : nullptr;
}

Issues RemoteSettingsService::InitIssues() const { return _controller ? _controller->InitIssues() : Issues(); }

Task<> RemoteSettingsService::ForceRefresh() {
  return _controller ? _controller->GetRemoteOrCachedData() : CompletedTask();
}

Task<> RemoteSettingsService::ForceBaselineAndRefresh(std::string_view baselineId) {
  RemoteSettingsController::ForceBaseline(baselineId);
  return ForceRefresh();
}

Task<> RemoteSettingsService::ForceAbGroupAndRefresh(std::string_view abTestId, std::string_view abGroupId) {
  RemoteSettingsController::ForceAbGroup(abTestId, abGroupId);
  return ForceRefresh();
}

Task<> RemoteSettingsService::ClearForcedAndRefresh() {
  RemoteSettingsController::ClearForced();
  return ForceRefresh();
}

std::string_view RemoteSettingsService::Document() const {
  return _controller ? _controller->RemoteSettingsData() : std::string_view();
}

}  // namespace Tarnic::RemoteSettings
