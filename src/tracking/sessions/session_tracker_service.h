#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/focus_state.h"
#include "framework/services/service.h"
#include "tracking/sessions/player_activity.h"

namespace Tarnic::Analytics {
class AnalyticsObject;
}

namespace Tarnic::SessionTracker {

/// Cuts the time played into sessions, keeps the player's activity across launches and devices, and adds both to every
/// analytics item. It relays focus changes and new sessions through `SessionEvents`.
class SessionTrackerService final : public Service, public IServiceWithDependencies {
 public:
  static constexpr std::string_view PLAYER_ACTIVITY_CACHE_KEY = "SessionTrackerService.PlayerActivity";
  static constexpr std::string_view RESET_CAUSE_BACKGROUND_TIMEOUT = "background_timeout";
  static constexpr std::string_view RESET_CAUSE_RESET_SERVICES = "reset_services";
  /// An absence of this long ends the session.
  static constexpr double kSessionTimeoutSeconds = 600;

  SessionTrackerService();
  ~SessionTrackerService() override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  [[nodiscard]] const SessionTracker::PlayerActivity& PlayerActivity() const { return _playerActivity; }
  void SetPlayerActivity(SessionTracker::PlayerActivity activity);
  void SavePlayerActivity();

  [[nodiscard]] const std::string& SessionId() const { return _sessionId; }
  /// In UTC, by the online clock.
  [[nodiscard]] DateTime SessionStartDate() const { return _sessionStartDate; }
  // Whole seconds in focus. Asking also stores them.
  [[nodiscard]] int GetSessionPlayTime();
  [[nodiscard]] int GetTotalPlayTime();

  [[nodiscard]] DateTime GetInstallDateUtc() const { return _playerActivity.InstallDateUtc(); }
  [[nodiscard]] DateTime GetInstallDate() const { return _playerActivity.InstallDate(); }
  /// Counts local midnights.
  [[nodiscard]] int GetDaysSinceInstall() const;
  /// Stops at the largest int, after about 25 days.
  [[nodiscard]] int GetMillisecondsTimeSinceInstall() const;

 private:
  struct Collaborators;

  void LoadPlayerActivity();
  void RecordRunningVersion();
  void UpdateSessionData();
  void ResetSessionData(std::string_view cause);
  void UpdatePlayTime();
  void OnFocusChanged(bool focusIsOn);
  void OnForceNewSession();
  void SetEventContext(Analytics::AnalyticsObject& item);

  std::unique_ptr<Collaborators> _services;
  SessionTracker::PlayerActivity _playerActivity;
  FOCUS_STATE _lastFocusState = FOCUS_STATE::UNKNOWN;
  std::optional<double> _realTimeSinceStartupAtLostFocus;
  float _totalPlayTimeOnVirtualSessionStart = 0;
  /// The game timer's play time when this session began, since the timer runs on across sessions.
  float _timeOfPreviousVirtualSessions = 0;
  float _currentSessionTime = 0;
  std::string _sessionId;
  DateTime _sessionStartDate;
};

}  // namespace Tarnic::SessionTracker
