#pragma once

#include <memory>
#include <string_view>

#include "reporting/attribution/conversion_value_controllers.h"
#include "tracking/sessions/session_tracker_service.h"

namespace Tarnic::Attribution {

/// Keeps the player's conversion value and puts it on every analytics item. The value only grows, with the ad revenue
/// of runs that start within a day of the install, and only on a platform that takes such values.
class AttributionManager : public Service, public IServiceWithDependencies {
 public:
  static constexpr std::string_view CONVERSION_VALUE_CACHE_KEY = "CONVERSION_VALUE_LAST_VALUE";

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// Offers a higher value to the platform, and stores and reports what that accepts.
  Task<> SetConversionValue(int value, CoarseConversionValue coarse);
  /// `kNoConversionValue` until one has been accepted.
  [[nodiscard]] int GetConversionValue() const { return _conversionValue; }
  [[nodiscard]] bool HasExpired() const;

 protected:
  /// A build for a platform with conversion values answers its own, which must last as long as the service.
  [[nodiscard]] virtual INativeAttribution& GetNativeAttribution() { return Slot<DisabledAttribution>(); }

 private:
  void ReportConversionValue(CoarseConversionValue coarse);

  int _conversionValue = kNoConversionValue;
  INativeAttribution* _nativeAttribution = nullptr;
  std::unique_ptr<AbstractConversionValueController> _conversionValueController;
  Ref<Analytics::AnalyticsService> _analytics;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCache;
  Ref<SessionTracker::SessionTrackerService> _sessionTracker;
};

}  // namespace Tarnic::Attribution
