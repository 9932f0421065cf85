#pragma once

#include <string>
#include <string_view>

#include "storage/data_cache_local.h"
#include "tracking/sessions/session_tracker_service.h"

namespace Tarnic::CrashDetector {

/// What a run leaves behind for the next one to judge its end by.
struct SessionInfo {
  std::string sessionId;
  /// The run lost the focus, or was reset, after it last gained it.
  bool hadNaturalOutOfFocus = false;

  void ResetSession(std::string inputSessionId) { *this = {.sessionId = std::move(inputSessionId)}; }
  void SetHadNaturalOutOfFocus(bool value) { hadNaturalOutOfFocus = value; }

  JSON_FIELDS(sessionId, hadNaturalOutOfFocus)
};

/// Reports, at the next launch, a run that ended while it had the focus. A clean quit loses the focus first.
class CrashDetectorService final : public Service, public IServiceWithDependencies {
 public:
  static constexpr std::string_view SESSION_INFO_CACHE_KEY = "session_info";

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  void OnFocusChanged(bool hasFocus);
  /// Puts the record on disk at once: a crash does not wait for the store's next write.
  void Save(const SessionInfo& info);

 private:
  Ref<SessionTracker::SessionTrackerService> _sessionTracker;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCacheLocal;
};

}  // namespace Tarnic::CrashDetector
