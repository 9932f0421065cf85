/*
 * Keeps one small record in the local store that tells how the current run stands with the focus.
 * Start-up reads the record that the run before left, reports it if its flag was never raised, and
 * then overwrites it. Each focus change afterwards rewrites the record.
 */
#include "tracking/crashes/crash_detector_service.h"

#include "analytics/analytics_service.h"
#include "analytics/session_events.h"
#include "engine/core/runtime.h"
#include "framework/services/services_manager.h"

namespace Tarnic::CrashDetector {

using Analytics::AnalyticsService;
using DataCacheLocalNS::DataCacheLocal;
using SessionTracker::SessionTrackerService;
namespace SessionEvents = SessionEventsNS::SessionEvents;

ServiceTypeList CrashDetectorService::GetDependencyClasses() const {
  return {typeid(SessionTrackerService), typeid(AnalyticsService), typeid(DataCacheLocal)};
}

Task<ServiceInitializationResponse> CrashDetectorService::AsyncInit() {
  _sessionTracker = GetService<SessionTrackerService>();
  _dataCacheLocal = GetService<DataCacheLocal>();
  SessionEvents::OnFocusChanged().AddUnique(this, &CrashDetectorService::OnFocusChanged);

  // Has to be read before the Save below, which replaces it under the same key. Without a record,
  // as on a first launch, nothing is reported.
  const auto previous = _dataCacheLocal->GetObject<SessionInfo>(SESSION_INFO_CACHE_KEY);
  if (previous && !previous->hadNaturalOutOfFocus) {
    GetService<AnalyticsService>()->SendEvent("previous_session_crashed", Analytics::DEFAULT_VALUE,
                                              {{"item_id", previous->sessionId}});
  }
  // The player may have left while the game was still loading.
  Save({.sessionId = _sessionTracker->SessionId(), .hadNaturalOutOfFocus = !Runtime::Current().HasFocus()});
  co_return ServiceInitializationResponse::Success;
}

void CrashDetectorService::ResetService() {
  SessionEvents::OnFocusChanged().RemoveAll(this);
  // A reset counts as leaving, so the next launch does not report it. The check covers a reset
  // that comes before AsyncInit has fetched the store.
  if (_dataCacheLocal) OnFocusChanged(false);
}

void CrashDetectorService::OnFocusChanged(bool hasFocus) {
  const auto info = _dataCacheLocal->GetObject<SessionInfo>(SESSION_INFO_CACHE_KEY);
  if (!info) return;

  // Gaining the focus replaces the whole record, which lowers the flag again and takes the
  // tracker's current session id.
  hasFocus ? info->ResetSession(_sessionTracker->SessionId()) : info->SetHadNaturalOutOfFocus(true);
  Save(*info);
}

void CrashDetectorService::Save(const SessionInfo& info) {
  _dataCacheLocal->SetObject(SESSION_INFO_CACHE_KEY, info);
  _dataCacheLocal->Save();
}

}  // namespace Tarnic::CrashDetector
