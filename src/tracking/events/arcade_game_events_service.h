#pragma once

#include <optional>
#include <string>

#include "analytics/analytics_service.h"
#include "tracking/sessions/session_tracker_service.h"

namespace Tarnic::Analytics {

enum class COMPLETION_STATUS { FAIL, COMPLETE };
ENUM_NAMES(COMPLETION_STATUS, FAIL, COMPLETE)

/// Reports the rounds of a level-based mode, and adds the latest round's mode and level to every analytics item.
/// A custom parameter never replaces one of the service's own.
class ArcadeGameEventsService final : public Service, public IServiceWithDependencies {
 public:
  static constexpr const char* ANALYTICS_EVENT_GAME_STARTED = "start game";
  static constexpr const char* ANALYTICS_EVENT_GAME_ENDED = "end game";
  static constexpr const char* ANALYTICS_PROPERTY_LEVEL = "level";
  static constexpr const char* ANALYTICS_PROPERTY_MODE = "mode";
  static constexpr const char* ANALYTICS_PROPERTY_SKIN_NAME = "skin name";
  static constexpr const char* ANALYTICS_PROPERTY_LAST_CLEARED = "last_cleared";
  static constexpr const char* ANALYTICS_PROPERTY_SCORE = "score";
  static constexpr const char* ANALYTICS_PROPERTY_STATUS = "status";
  static constexpr const char* ANALYTICS_PROPERTY_DEATH_ITEM = "death_item";
  static constexpr const char* ANALYTICS_PROPERTY_COMPLETION = "completion";
  static constexpr const char* ANALYTICS_PROPERTY_TIME = "time";

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override { _round.reset(); }
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  void StartGame(std::string modeName, int level, const ValueMap& customParameters = {});
  void StartGame(std::string modeName, int level, const std::optional<std::string>& skinName,
                 const ValueMap& customParameters);

  void EndGameSuccess(float score, const ValueMap& customParameters = {});
  void EndGameFailed(const std::string& deathItem, int completionRate, const ValueMap& customParameters = {});
  /// Without a started round it reports a time and a best level of -1, and records nothing.
  void EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem, int completionRate,
               const ValueMap& customParameters = {});

 private:
  struct Round {
    std::string mode;
    int level = 0;
    /// The total play time, in seconds.
    int startTime = 0;
  };

  void Send(std::string eventName, ValueMap parameters, const ValueMap& customParameters) const;
  void SetEventContext(AnalyticsObject& item) const;

  Ref<AnalyticsService> _analytics;
  Ref<SessionTracker::SessionTrackerService> _sessionTracker;
  /// The last one started, also once it has ended.
  std::optional<Round> _round;
};

}  // namespace Tarnic::Analytics
