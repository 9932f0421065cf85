#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/analytics_service.h"
#include "engine/scene/component.h"
#include "framework/settings/settings_asset.h"
#include "tracking/performance/context.h"

namespace Tarnic::GamePerformanceTracker {

namespace Game_performance_trackerVersion {
inline constexpr std::string_view Version = "1.0.1";
}

/// How often the frame rate is reported.
struct GamePerformanceTrackerConfig final : SettingsAsset {
  SETTINGS_ASSET(GamePerformanceTrackerConfig, "TarnicServices/Analytics", "GamePerformanceTracker")

  /// In seconds, whatever the time scale.
  int sendEventsInterval = 60;

  void Validate() const { RequireField(sendEventsInterval > 0, "sendEventsInterval", "must be positive"); }
  JSON_FIELDS(sendEventsInterval)
};

/// Counts every frame in the current context, and reports each context at an interval, on pause and at quit.
class GamePerformanceTracker final : public Service, public IServiceWithDependencies {
 public:
  static constexpr std::string_view EVENT_NAME = "game_performance";
  static constexpr std::string_view CONTEXT_CACHE_SIZE_KEY = "context_cache_size";
  static constexpr std::string_view DEFAULT_CONTEXT = "default_context";

  GamePerformanceTracker();

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// Counts the frames from now on under that name.
  void SetNewContext(std::string_view name);
  /// Reports every context that has frames, and starts them all afresh.
  void SendEvents();
  void ForceSendEvents() { SendEvents(); }
  void TrackEvent(const Context& context) const;

  void OnUpdate(float frameSeconds);
  void OnApplicationPause(bool isPaused);
  void OnApplicationQuit();

  [[nodiscard]] static bool ShouldContextBeTracked(const Context& context);
  /// A line of "key: value" for each parameter.
  [[nodiscard]] static std::string GetTrackingData(const ValueMap& parameters);

 private:
  Ref<Analytics::AnalyticsService> _analytics;
  Ref<GamePerformanceTrackerConfig> _config;
  Ref<Component> _updater;
  std::vector<Context> _contextCache;
  size_t _currentContext = 0;
  float _elapsedTimeSinceLastSendEvents = 0;
};

}  // namespace Tarnic::GamePerformanceTracker
