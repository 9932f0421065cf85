/*
 * Anchors both clocks to the device's time and hands their dates to analytics. AsyncInit takes the
 * first anchors before it registers the context setter, so an item dated through it already has
 * them to go by. Each return of the focus takes new anchors until ResetService removes the
 * handler.
 */
#include "clocks/dates/local_date_service.h"

#include "analytics/analytics_service.h"
#include "engine/core/runtime.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::DateUtilities {

using Analytics::AnalyticsService;
using TimeServiceHelper::DATETIME_FORMAT;

Task<ServiceInitializationResponse> LocalDateService::AsyncInit() {
  const auto analytics = GetService<AnalyticsService>();
  co_await UpdateRealTime();
  Runtime::Current().focusChanged.AddUnique(this, &LocalDateService::ApplicationOnfocusChanged);
  analytics->AddEventContextSetter("LocalDateService", this, [this](auto& item) { SetEventContext(item); });
  co_return ServiceInitializationResponse::Success;
}

void LocalDateService::ResetService() { Runtime::Current().focusChanged.RemoveAll(this); }

ServiceTypeList LocalDateService::GetDependencyClasses() const { return {typeid(AnalyticsService)}; }

Task<> LocalDateService::UpdateRealTime() {
  // Both anchors are set before the signal, or its listeners would read one new clock and one old.
  AnchorLocal(DateTime::Now());
  AnchorUtc(DateTime::UtcNow());
  TriggerOnTimeUpdated();
  co_return;
}

void LocalDateService::SetEventContext(Analytics::AnalyticsObject& item) const {
  // The item is dated by its own time: one made at 120 seconds and handled at 150 gets the date of
  // second 120.
  const float madeAt = item.RealTimeSinceStartup();
  item.SetParameter(ANALYTICS_ATTRIBUTE_DATE, GetUtcDateAtSecondsSinceStartup(madeAt).Format(DATETIME_FORMAT));
  item.SetParameter(ANALYTICS_ATTRIBUTE_LOCAL_DATE, GetDateAtSecondsSinceStartup(madeAt).Format(DATETIME_FORMAT));
}

void LocalDateService::ApplicationOnfocusChanged(bool focused) {
  if (focused) TasksExtensions::HandleBackgroundException(UpdateRealTime());
}

}  // namespace Tarnic::DateUtilities
