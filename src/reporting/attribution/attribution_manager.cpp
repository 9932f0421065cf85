/*
 * Keeps the conversion value that the platform's attribution last accepted, caches it between
 * sessions and adds it to analytics items. `AsyncInit` restores the cached value and, on an
 * affected platform within a day of the install, creates a controller that is given this manager.
 * New values come in through `SetConversionValue`, which asks the platform first and then stores
 * and reports what it accepted.
 */
#include "reporting/attribution/attribution_manager.h"

#include <algorithm>

#include "backend/remote_settings/remote_settings_service.h"
#include "framework/services/services_manager.h"

namespace Tarnic::Attribution {

using Analytics::AnalyticsService;
using DataCacheLocalNS::DataCacheLocal;
using RemoteSettings::RemoteSettingsService;
using SessionTracker::SessionTrackerService;

Task<ServiceInitializationResponse> AttributionManager::AsyncInit() {
  _analytics = GetService<AnalyticsService>();
  _dataCache = GetService<DataCacheLocal>();
  _sessionTracker = GetService<SessionTrackerService>();
  const ConversionValueConfig config = ConversionValueControllerRouter::GetConfig(*GetService<RemoteSettingsService>());

  _conversionValue = _dataCache->GetInt(CONVERSION_VALUE_CACHE_KEY, kNoConversionValue);
  // The field is read whenever an item is prepared, so later items carry the newest value. This is
  // set up before the expiry check, so items go on carrying the cached value after the first day.
  _analytics->AddEventContextSetter("AttributionManager", this, [this](Analytics::AnalyticsObject& item) {
    item.SetParameter("conversion_value", _conversionValue);
  });

  _nativeAttribution = &GetNativeAttribution();
  if (_nativeAttribution->IsAffected() && !HasExpired()) {
    _nativeAttribution->Init(*_analytics);
    // Stored before `InitConversionValue` runs, because a `SetConversionValue` made from there
    // reads the version and formula from this member.
    _conversionValueController =
        ConversionValueControllerRouter::GetController({*this, *_analytics, *_dataCache}, config);
    if (_conversionValueController) _conversionValueController->InitConversionValue();
  }
  co_return ServiceInitializationResponse::Success;
}

void AttributionManager::ResetService() {
  CancelTasks();
  _analytics = nullptr;
  _dataCache = nullptr;
  // With this null, a late `SetConversionValue` returns at once and does not touch the cache or
  // analytics, which are null too.
  _nativeAttribution = nullptr;
  _conversionValueController.reset();
}

ServiceTypeList AttributionManager::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(DataCacheLocal), typeid(RemoteSettingsService),
          typeid(SessionTrackerService)};
}

Task<> AttributionManager::SetConversionValue(int value, CoarseConversionValue coarse) {
  // The value can only rise: with 12 stored, a request for 12 or 9 is dropped and one for 20 goes
  // on.
  if (!_nativeAttribution || !_nativeAttribution->IsAffected() || _conversionValue >= value) co_return;

  const int accepted =
      co_await _nativeAttribution->SetConversionValue(std::clamp(value, 1, kMaxConversionValue), coarse);
  // A request above the maximum is clamped, so the platform may answer with the value already
  // stored; that is not saved or reported again.
  if (accepted == kNoConversionValue || accepted == _conversionValue) co_return;

  // Changed only after the platform has accepted, so a refused value can be requested again later.
  _conversionValue = accepted;
  _dataCache->SetInt(CONVERSION_VALUE_CACHE_KEY, accepted);
  ReportConversionValue(coarse);
}

bool AttributionManager::HasExpired() const {
  // 24 × 60 × 60 × 1000 milliseconds, which still fits a 32-bit int. An install exactly this old
  // has not expired yet.
  constexpr int kDayMilliseconds = 86'400'000;
  return _sessionTracker->GetMillisecondsTimeSinceInstall() > kDayMilliseconds;
}

void AttributionManager::ReportConversionValue(CoarseConversionValue coarse) {
  // There is no controller when the router supplied none or the first day was over at the start.
  const std::string version = _conversionValueController ? _conversionValueController->Version() : "N/D";
  const std::string formula = _conversionValueController ? _conversionValueController->Formula() : "N/D";

  _analytics->SetUserProperty("conversion value", _conversionValue);
  _analytics->SetUserProperty("coarse conversion value", coarse);
  _analytics->SetUserProperty("conv value version", version);
  _analytics->SetUserProperty("conv value formula", formula);
  _analytics->SendEvent(
      "conversion value update", Analytics::DEFAULT_VALUE,
      {{"conversion_value", _conversionValue}, {"formula", formula}, {"version", version}, {"coarse", coarse}});
}

}  // namespace Tarnic::Attribution
