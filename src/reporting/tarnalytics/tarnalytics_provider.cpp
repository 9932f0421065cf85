/*
 * Connects the analytics hub to four controllers that share one publishing client. Initialization
 * checks the settings, builds the controllers and starts a background flush, which waits for a
 * token before it sends what is stored. A reset disposes of the controllers and destroys them, and
 * a later initialization builds new ones. The start-up event stands outside this cycle: it begins
 * in the constructor and has a client of its own.
 */
#include "reporting/tarnalytics/tarnalytics_provider.h"

#include "analytics/analytics_service.h"
#include "clocks/dates/online_date_service.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"
#include "identity/application_id_settings.h"
#include "reporting/missing_settings.h"
#include "reporting/tarnalytics/events_controllers.h"
#include "reporting/tarnalytics/pub_sub/pub_sub_settings.h"
#include "reporting/tarnalytics/start_up_event.h"
#include "reporting/tarnalytics/tarnalytics_config.h"
#include "reporting/tarnalytics/user_properties_controller.h"

namespace Tarnic::Tarnalytics {

using Analytics::AnalyticsService;
using DataCacheLocalNS::DataCacheLocal;
using DateUtilities::OnlineDateService;
using TasksExtensions::HandleBackgroundException;

/// Everything that lasts from a start to the next reset. The subscriptions end with the controllers.
struct TarnalyticsProvider::Controllers {
  // The hub is given the addresses of these members, so the struct must stay where it was built;
  // the provider holds it by pointer.
  Controllers(AnalyticsService& analytics, DataCacheLocal& dataCache, OnlineDateService& dateService)
      : pubSubClient(dateService),
        events(dataCache, pubSubClient),
        adRevenue(dataCache, pubSubClient),
        conversionEvents(dataCache, pubSubClient),
        userProperties(dataCache, pubSubClient) {
    analytics.OnEvent.Add(&events, &TarnalyticsUserEventsController::SendUserEvent);
    analytics.OnAdRevenue.Add(&adRevenue, &TarnalyticsAdRevenueController::SendAdRevenue);
    analytics.OnConversionEvent.Add(&conversionEvents, &TarnalyticsConversionEventsController::SendConversionEvent);
    analytics.OnUserProperty.Add(&userProperties, &TarnalyticsUserPropertiesController::SetUserProperty);
  }

  // Must stay the first member: the controllers refer to it, so it has to be built before them and
  // destroyed after them.
  PubSubClient pubSubClient;
  TarnalyticsUserEventsController events;
  TarnalyticsAdRevenueController adRevenue;
  TarnalyticsConversionEventsController conversionEvents;
  TarnalyticsUserPropertiesController userProperties;
};

// The event is a member because its publishing may still be waiting for a token long after this
// constructor has returned.
TarnalyticsProvider::TarnalyticsProvider() : _startUpEvent(std::make_unique<StartUpEvent>()) {
  HandleBackgroundException(_startUpEvent->Publish());
}

// Defined here, where both types held by unique_ptr are complete; the header only declares them.
TarnalyticsProvider::~TarnalyticsProvider() = default;

// Any missing settings asset ends this before the controllers exist, and the other methods allow
// for that null pointer.
Task<ServiceInitializationResponse> TarnalyticsProvider::AsyncInit() {
  if (!TarnalyticsConfig::Instance()) co_return MissingSettings("Tarnalytics");
  if (!PubSubSettings::Instance()) co_return MissingSettings("PubSub");
  if (!AppId::ApplicationIdSettings::Instance()) co_return MissingSettings("ApplicationId");

  _controllers = std::make_unique<Controllers>(*GetService<AnalyticsService>(), *GetService<DataCacheLocal>(),
                                               *GetService<OnlineDateService>());
  // Not awaited, so initialization succeeds without a token and does not hang while the device is
  // offline.
  HandleBackgroundException(FlushPendingData());
  co_return ServiceInitializationResponse::Success;
}

// Tasks are cancelled before the controllers that they use are destroyed. A reset without
// controllers, such as a second one in a row, stops after the cancelling.
void TarnalyticsProvider::ResetService() {
  CancelTasks();
  if (!_controllers) return;
  _controllers->events.Dispose();
  _controllers->adRevenue.Dispose();
  _controllers->conversionEvents.Dispose();
  _controllers->userProperties.Dispose();
  _controllers.reset();
}

// Must name every service that AsyncInit fetches, because it dereferences them without a check.
ServiceTypeList TarnalyticsProvider::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(DataCacheLocal), typeid(OnlineDateService)};
}

Task<> TarnalyticsProvider::FlushPendingData() {
  if (!_controllers) co_return;
  co_await _controllers->pubSubClient.FetchToken();

  // The three sends are started side by side, so a slow or failing one does not hold up the rest.
  HandleBackgroundException(_controllers->events.SendPendingEvents());
  HandleBackgroundException(_controllers->adRevenue.SendPendingEvents());
  HandleBackgroundException(_controllers->conversionEvents.SendPendingEvents());
  _controllers->userProperties.TriggerFlusher();
}

}  // namespace Tarnic::Tarnalytics
