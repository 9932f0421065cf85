#pragma once

#include <string_view>

#include "analytics/records/analytics_object.h"
#include "clocks/dates/date_service.h"
#include "framework/services/service.h"

namespace Tarnic::DateUtilities {

/// The device's clock as it was at the start and at each return to the foreground. It dates every analytics item.
class LocalDateService final : public ADateService, public IService, public IServiceWithDependencies {
 public:
  static constexpr std::string_view ANALYTICS_ATTRIBUTE_DATE = "date";
  static constexpr std::string_view ANALYTICS_ATTRIBUTE_LOCAL_DATE = "local_date";

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  Task<> UpdateRealTime() override;
  void SetEventContext(Analytics::AnalyticsObject& item) const;

 private:
  void ApplicationOnfocusChanged(bool focused);
};

}  // namespace Tarnic::DateUtilities
