/*
 * Measures play time per session and for the player's lifetime by reading the game timer whenever
 * someone asks. AsyncInit loads the stored record, notes the running version and opens the first
 * session; later a long absence or a forced restart goes through ResetSessionData, which closes
 * one session and opens the next. UpdatePlayTime moves the time on: the session time is the timer
 * less an offset, and the total is the total at session start plus the session time. The play time
 * getters, the loss of focus and the analytics context share that path, so reading the time also
 * writes the record to the cache.
 */
#include "tracking/sessions/session_tracker_service.h"

#include <algorithm>
#include <utility>

#include "analytics/analytics_service.h"
#include "analytics/session_events.h"
#include "clocks/dates/online_date_service.h"
#include "clocks/game_timer_service.h"
#include "engine/core/time.h"
#include "engine/data/guid.h"
#include "framework/services/services_manager_events.h"
#include "identity/application_id_service.h"
#include "tracking/sessions/group_player_activity_patch.h"

namespace Tarnic::SessionTracker {
namespace {

using Analytics::AnalyticsService;
using AppId::ApplicationIdService;
using DataCacheNS::DataCache;
using DateUtilities::OnlineDateService;
using GameTimer::GameTimerService;
namespace SessionEvents = SessionEventsNS::SessionEvents;

constexpr const char* ANALYTICS_ATTRIBUTE_SESSION_PLAY_TIME = "session_play_time";
constexpr const char* ANALYTICS_ATTRIBUTE_TOTAL_PLAY_TIME = "total_play_time";
constexpr const char* ANALYTICS_ATTRIBUTE_SESSION_ID = "session_id";
constexpr const char* ANALYTICS_ATTRIBUTE_SESSION_NUMBER = "session_number";
constexpr const char* ANALYTICS_ATTRIBUTE_INSTALL_DATE = "install_date";
constexpr const char* ANALYTICS_ATTRIBUTE_INSTALL_VERSION = "install_version";
constexpr const char* ANALYTICS_USER_PROPERTY_NB_SESSIONS = "nb_sessions";
constexpr const char* ANALYTICS_USER_PROPERTY_LAST_SESSION_DATE = "last_session_date";
constexpr const char* ANALYTICS_USER_PROPERTY_INSTALL_BUILD = "install_build";

// The Z is literal text and nothing is converted here, so callers must pass UTC; a local time
// would come out labelled as UTC.
std::string DateText(DateTime utc) { return utc.Format("yyyy-MM-dd'T'HH:mm:ss'Z'"); }

}  // namespace

// The services are fetched when AsyncInit builds this struct, not when the tracker is constructed,
// so the types here have to match the ones GetDependencyClasses lists.
struct SessionTrackerService::Collaborators {
  Ref<AnalyticsService> analytics = GetService<AnalyticsService>();
  Ref<ApplicationIdService> appId = GetService<ApplicationIdService>();
  Ref<DataCache> dataCache = GetService<DataCache>();
  Ref<OnlineDateService> dateService = GetService<OnlineDateService>();
  Ref<GameTimerService> gameTimer = GetService<GameTimerService>();
};

SessionTrackerService::SessionTrackerService() = default;
// Defaulted here, where Collaborators is complete: unique_ptr cannot delete the type that the
// header merely declares.
SessionTrackerService::~SessionTrackerService() = default;

ServiceTypeList SessionTrackerService::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(ApplicationIdService), typeid(DataCache), typeid(OnlineDateService),
          typeid(GameTimerService)};
}

Task<ServiceInitializationResponse> SessionTrackerService::AsyncInit() {
  _services = std::make_unique<Collaborators>();
  LoadPlayerActivity();
  // Works on the record just loaded, and has to precede the user properties below, because
  // InstallVersion is empty as long as the history is. UpdateSessionData then stores the result.
  RecordRunningVersion();
  _services->analytics->AddEventContextSetter("SessionTrackerService", this,
                                              [this](Analytics::AnalyticsObject& item) { SetEventContext(item); });

  // UNKNOWN equals neither ON nor OFF, so the first focus event is handled whichever it is.
  _lastFocusState = FOCUS_STATE::UNKNOWN;
  _services->gameTimer->OnFocusChanged.AddUnique(this, &SessionTrackerService::OnFocusChanged);
  ServicesManagerEvents::OnForceNewSession().Add(this, &SessionTrackerService::OnForceNewSession);
  UpdateSessionData();

  _services->analytics->SetUserProperty(ANALYTICS_ATTRIBUTE_INSTALL_DATE, DateText(GetInstallDateUtc()));
  _services->analytics->SetUserProperty(ANALYTICS_ATTRIBUTE_INSTALL_VERSION, _playerActivity.InstallVersion());
  _services->analytics->SetUserProperty(ANALYTICS_USER_PROPERTY_INSTALL_BUILD, _playerActivity.InstallBuildNumber());
  co_return ServiceInitializationResponse::Success;
}

void SessionTrackerService::ResetService() {
  // There is no timer to leave if AsyncInit has not run yet.
  if (_services) _services->gameTimer->OnFocusChanged.RemoveAll(this);
  ServicesManagerEvents::OnForceNewSession().RemoveAll(this);
}

void SessionTrackerService::SetPlayerActivity(SessionTracker::PlayerActivity activity) {
  _playerActivity = std::move(activity);
  // Makes the running session part of the new total. With 40 s played and a new total of 1000 the
  // base becomes 960, and ten seconds later UpdatePlayTime gives 960 + 50 = 1010. With the old
  // base, the next update would overwrite the new total.
  _totalPlayTimeOnVirtualSessionStart = _playerActivity.totalPlaytime - _currentSessionTime;
  SavePlayerActivity();
}

void SessionTrackerService::SavePlayerActivity() {
  _services->dataCache->SetObject(PLAYER_ACTIVITY_CACHE_KEY, _playerActivity, /*saveOnline=*/true);
}

int SessionTrackerService::GetSessionPlayTime() {
  UpdatePlayTime();
  return SaturatingCast<int>(_currentSessionTime);
}

int SessionTrackerService::GetTotalPlayTime() {
  UpdatePlayTime();
  return SaturatingCast<int>(_playerActivity.totalPlaytime);
}

int SessionTrackerService::GetDaysSinceInstall() const {
  return (_services->dateService->Now().Date() - GetInstallDate().Date()).Days();
}

int SessionTrackerService::GetMillisecondsTimeSinceInstall() const {
  return SaturatingCast<int>((_services->dateService->UtcNow() - GetInstallDateUtc()).TotalMilliseconds());
}

/// At every start, since the store may have been merged with the server's, or emptied, since the last one.
void SessionTrackerService::LoadPlayerActivity() {
  // Has to come before the read, which then finds a record built from the older keys.
  GroupPlayerActivityPatch::Execute(*_services->dataCache, *_services->dateService);
  if (const auto stored = _services->dataCache->GetObject<SessionTracker::PlayerActivity>(PLAYER_ACTIVITY_CACHE_KEY)) {
    _playerActivity = *stored;
  } else {
    // Execute has just stored a record if the key was missing, so this covers a read that still
    // yields nothing. Sessions and play time start again from zero.
    _playerActivity = {.installDateTicks = _services->dateService->UtcNow().ToFileTimeUtc()};
  }
}

void SessionTrackerService::RecordRunningVersion() {
  const FullVersion running{_services->appId->Version(), _services->appId->BuildNumber()};
  std::vector<FullVersion>& history = _playerActivity.versionsHistory;
  // Compares with the newest entry alone, so going back from 2 to 1 turns [2, 1] into [1, 2, 1].
  // The last entry stays the install version; on an empty history the running version takes that
  // role.
  if (history.empty() || history.front() != running) history.insert(history.begin(), running);
}

void SessionTrackerService::UpdateSessionData() {
  const bool isFirstOfRun = _sessionId.empty();  // that one also counts the time it took to load
  // If the timer stands at 300 here, a later reading of 320 gives the new session 20 s.
  _timeOfPreviousVirtualSessions = isFirstOfRun ? 0 : _services->gameTimer->GetPlaytimeSinceReset();
  _totalPlayTimeOnVirtualSessionStart = _playerActivity.totalPlaytime;
  _currentSessionTime = 0;

  _sessionId = Guid::New().ToDigits();
  _sessionStartDate = _services->dateService->UtcNow();
  // Adds in 64 bits because one more than the largest int would overflow; the cast then holds the
  // count at that limit.
  _playerActivity.nbSessions = SaturatingCast<int>(std::int64_t{_playerActivity.nbSessions} + 1);
  SavePlayerActivity();

  _services->analytics->SetUserProperty(ANALYTICS_USER_PROPERTY_NB_SESSIONS, _playerActivity.nbSessions);
  _services->analytics->SetUserProperty(ANALYTICS_USER_PROPERTY_LAST_SESSION_DATE, DateText(_sessionStartDate));
}

void SessionTrackerService::ResetSessionData(std::string_view cause) {
  // Closes the old session first: UpdateSessionData takes the total as the new base and zeroes the
  // session time, so seconds not yet counted would be lost. The event goes last, when the new id
  // and start date are in place.
  UpdatePlayTime();
  UpdateSessionData();
  SessionEvents::TriggerSessionRestart(std::string(cause));
}

void SessionTrackerService::UpdatePlayTime() {
  if (_lastFocusState == FOCUS_STATE::OFF) return;  // the timer takes an absence off only once it is over

  // A reset sets the timer back, which must not cost the player any time.
  const float measured = _services->gameTimer->GetPlaytimeSinceReset() - _timeOfPreviousVirtualSessions;
  if (measured < _currentSessionTime) {
    // Shifts the offset so that counting resumes where it stopped. With offset 100 and 50 s
    // played, a timer back at 0 measures -100; the offset becomes -50, and a timer at 5 then gives
    // 55.
    _timeOfPreviousVirtualSessions -= _currentSessionTime - measured;
  } else {
    _currentSessionTime = measured;
  }
  _playerActivity.totalPlaytime = _totalPlayTimeOnVirtualSessionStart + _currentSessionTime;
  SavePlayerActivity();
}

void SessionTrackerService::OnFocusChanged(bool focusIsOn) {
  const FOCUS_STATE state = focusIsOn ? FOCUS_STATE::ON : FOCUS_STATE::OFF;
  if (state == _lastFocusState) return;

  // Must run before the state turns OFF, after which UpdatePlayTime returns at once. On the way
  // back the state is ON before ResetSessionData needs it.
  if (!focusIsOn) UpdatePlayTime();
  _lastFocusState = state;

  const double now = Time::Real();
  const auto leftAt = std::exchange(_realTimeSinceStartupAtLostFocus, focusIsOn ? std::nullopt : std::optional(now));
  // The time of leaving is taken out by the exchange, so it serves for one return. An absence of
  // 599 s continues the session, one of 600 s ends it; a first event that reports focus has no
  // such time and restarts nothing.
  if (focusIsOn && leftAt && now - *leftAt >= kSessionTimeoutSeconds) ResetSessionData(RESET_CAUSE_BACKGROUND_TIMEOUT);
  SessionEvents::TriggerFocusChanged(focusIsOn);
}

void SessionTrackerService::OnForceNewSession() { ResetSessionData(RESET_CAUSE_RESET_SERVICES); }

void SessionTrackerService::SetEventContext(Analytics::AnalyticsObject& item) {
  item.SetParameter(ANALYTICS_ATTRIBUTE_SESSION_PLAY_TIME, GetSessionPlayTime());
  // Current because the line that sets the session time has just run UpdatePlayTime, which
  // refreshes the total too; keep that one first.
  item.SetParameter(ANALYTICS_ATTRIBUTE_TOTAL_PLAY_TIME, SaturatingCast<int>(_playerActivity.totalPlaytime));
  item.SetParameter(ANALYTICS_ATTRIBUTE_SESSION_ID, _sessionId);
  item.SetParameter(ANALYTICS_ATTRIBUTE_SESSION_NUMBER, _playerActivity.nbSessions);
  item.SetParameter(ANALYTICS_ATTRIBUTE_INSTALL_DATE, DateText(GetInstallDateUtc()));
  item.SetParameter(ANALYTICS_ATTRIBUTE_INSTALL_VERSION, _playerActivity.InstallVersion());
}

}  // namespace Tarnic::SessionTracker
