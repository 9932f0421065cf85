#pragma once

#include <optional>
#include <string_view>

#include "analytics/analytics_service.h"
#include "storage/data_cache_local.h"
#include "tracking/sessions/session_tracker_service.h"

namespace Tarnic::Analytics::LaunchHeartbeat {

/// The section "launch_heartbeat" of the remote settings. Times are seconds of play.
struct LaunchHeartbeatDTO {
  bool enabled = true;
  int secondsBetweenHeartbeats = 60;
  int maximumTrackedPlaytime = 18000;
  JSON_FIELDS(enabled, secondsBetweenHeartbeats, maximumTrackedPlaytime)
};

/// The remote settings document, as far as the heartbeat reads it.
struct RemoteSettingsDTO {
  std::optional<LaunchHeartbeatDTO> launch_heartbeat;
  JSON_FIELDS(launch_heartbeat)
};

/// Sends a heartbeat at a steady interval of play time during a player's first hours, to measure how long new players
/// stay. The beat carries on across launches.
class LaunchHeartbeatTrackerService final : public Service, public IServiceWithDependencies {
 public:
  static constexpr std::string_view DATA_CACHE_KEY = "LaunchHeartbeatTracker_nextSessionTime";

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// Schedules the next heartbeat, in place of one that is pending.
  void Heartbeat();
  void CancelHeartbeat() { CancelTasks(); }

 private:
  void OnServicesInitialized();
  void OnApplicationFocus(bool isFocused);
  Task<> KeepBeating();

  Ref<AnalyticsService> _analyticsService;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCacheLocal;
  Ref<SessionTracker::SessionTrackerService> _sessionTrackerService;
  LaunchHeartbeatDTO _config;
  bool _gameLoaded = false;
  /// The total play time at which the next heartbeat is due.
  int _nextSessionTime = 0;
};

}  // namespace Tarnic::Analytics::LaunchHeartbeat
