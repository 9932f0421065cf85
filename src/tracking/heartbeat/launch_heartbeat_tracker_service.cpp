/*
 * Runs a background loop that sleeps until the due time, sets the next one and sends a beat. The
 * end of service start-up or a return of the focus starts the loop; losing the focus or a reset
 * cancels it. The due time is kept in the local store, so a restarted loop picks up where the last
 * one stopped.
 */
#include "tracking/heartbeat/launch_heartbeat_tracker_service.h"

#include <algorithm>

#include "backend/remote_settings/remote_settings_service.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "framework/services/services_manager_events.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::Analytics::LaunchHeartbeat {

using DataCacheLocalNS::DataCacheLocal;
using RemoteSettings::RemoteSettingsService;
using SessionTracker::SessionTrackerService;

ServiceTypeList LaunchHeartbeatTrackerService::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(DataCacheLocal), typeid(RemoteSettingsService),
          typeid(SessionTrackerService)};
}

Task<ServiceInitializationResponse> LaunchHeartbeatTrackerService::AsyncInit() {
  _analyticsService = GetService<AnalyticsService>();
  _dataCacheLocal = GetService<DataCacheLocal>();
  _sessionTrackerService = GetService<SessionTrackerService>();
  const auto document = GetService<RemoteSettingsService>()->GetConfig<RemoteSettingsDTO>();
  // Settings without this section give the defaults, which leave the heartbeat on.
  _config = document.launch_heartbeat.value_or(LaunchHeartbeatDTO());
  _nextSessionTime = _dataCacheLocal->GetInt(DATA_CACHE_KEY);

  // A player who is already past the tracked time gets no subscriptions, so no event starts the
  // loop in this run.
  if (_sessionTrackerService->GetTotalPlayTime() < _config.maximumTrackedPlaytime) {
    ServicesManagerEvents::OnServicesInitialized().Add(this, &LaunchHeartbeatTrackerService::OnServicesInitialized);
    Runtime::Current().focusChanged.AddUnique(this, &LaunchHeartbeatTrackerService::OnApplicationFocus);
  }
  co_return ServiceInitializationResponse::Success;
}

void LaunchHeartbeatTrackerService::ResetService() {
  ServicesManagerEvents::OnServicesInitialized().RemoveAll(this);
  Runtime::Current().focusChanged.RemoveAll(this);
  // Lowered so that, after another start-up, focus changes are ignored until the services are
  // ready again.
  _gameLoaded = false;
  CancelHeartbeat();
}

void LaunchHeartbeatTrackerService::Heartbeat() {
  // Cancelling first keeps a single loop running; two would each send beats.
  CancelHeartbeat();
  if (_config.enabled) TasksExtensions::HandleBackgroundException(KeepBeating());
}

void LaunchHeartbeatTrackerService::OnServicesInitialized() {
  _gameLoaded = true;
  Heartbeat();
}

void LaunchHeartbeatTrackerService::OnApplicationFocus(bool isFocused) {
  if (_gameLoaded) isFocused ? Heartbeat() : CancelHeartbeat();
}

Task<> LaunchHeartbeatTrackerService::KeepBeating() {
  const auto playTime = [this] { return static_cast<double>(_sessionTrackerService->GetTotalPlayTime()); };

  // A beat that was scheduled within the tracked time is still sent when it falls just beyond.
  while (playTime() <= _config.maximumTrackedPlaytime) {
    // With a beat due at 300 and 260 seconds played, this waits 40; an overdue beat still waits 1
    // second.
    co_await RealSeconds(std::max(_nextSessionTime - playTime(), 1.0));
    // Counts from now and not from the old due time: a beat at 305 with 60 between puts the next
    // at 365.
    _nextSessionTime = SaturatingCast<int>(playTime() + _config.secondsBetweenHeartbeats);
    _dataCacheLocal->SetInt(DATA_CACHE_KEY, _nextSessionTime);
    _analyticsService->SendEvent("launch_heart_beat");
  }
}

}  // namespace Tarnic::Analytics::LaunchHeartbeat
