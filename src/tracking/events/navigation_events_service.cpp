/*
 * Pairs each opening with its closing to measure the play time between them. One menu is
 * remembered at a time, by name and opening time, while popups sit in a map by name, so that
 * several can be open together. Both take their times from the session tracker's total.
 */
#include "tracking/events/navigation_events_service.h"

#include "framework/services/services_manager.h"

namespace Tarnic::Analytics {

using SessionTracker::SessionTrackerService;

ServiceTypeList NavigationEventsService::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(SessionTrackerService)};
}

Task<ServiceInitializationResponse> NavigationEventsService::AsyncInit() {
  _analytics = GetService<AnalyticsService>();
  _sessionTracker = GetService<SessionTrackerService>();
  _analytics->AddEventContextSetter("NavigationEventsService", this, [this](AnalyticsObject& item) {
    // Before the first menu, and after a reset, items carry no menu.
    if (!_lastOpenedMenuName.empty()) item.SetParameter(ANALYTICS_PROPERTY_MENU, _lastOpenedMenuName);
  });
  co_return ServiceInitializationResponse::Success;
}

void NavigationEventsService::ResetService() {
  _lastOpenedMenuName.clear();
  _lastOpenedMenuTime = -1;
  _popupOpenTime.clear();
}

void NavigationEventsService::OpenMenu(std::string menu, const ValueMap& additionalParams) {
  // Has to run before the name and time are overwritten, since the closing event is measured from
  // the old time.
  if (!_lastOpenedMenuName.empty()) CloseMenu(_lastOpenedMenuName);
  _lastOpenedMenuName = std::move(menu);
  _lastOpenedMenuTime = PlayTime();
  _analytics->SendEvent(ANALYTICS_EVENT_MENU_OPEN, DEFAULT_VALUE, additionalParams);
}

void NavigationEventsService::CloseMenu(const std::string& menu) {
  // A menu opened at 30 seconds of play and closed at 42 reports 12, both as the event's value and
  // as its time.
  const float elapsed = PlayTime() - _lastOpenedMenuTime;
  _analytics->SendEvent(ANALYTICS_EVENT_MENU_CLOSE, elapsed,
                        {{ANALYTICS_PROPERTY_TIME, elapsed}, {ANALYTICS_PROPERTY_ITEM_ID, menu}});
}

void NavigationEventsService::ShowPopup(const std::string& name, const std::string& location) {
  // Showing a popup again under the same name restarts its time.
  _popupOpenTime[name] = PlayTime();
  _analytics->SendEvent(ANALYTICS_EVENT_SHOW_POPUP, DEFAULT_VALUE,
                        {{ANALYTICS_PROPERTY_POPUP, name}, {ANALYTICS_PROPERTY_LOCATION, location}});
}

void NavigationEventsService::ClosePopup(const std::string& name, const std::string& location) {
  // Extracting removes the entry as it is read, so a second close of the same popup finds nothing
  // and reports -1.
  const auto shown = _popupOpenTime.extract(name);
  const float elapsed = shown ? PlayTime() - shown.mapped() : -1;
  _analytics->SendEvent(
      ANALYTICS_EVENT_CLOSE_POPUP, DEFAULT_VALUE,
      {{ANALYTICS_PROPERTY_POPUP, name}, {ANALYTICS_PROPERTY_LOCATION, location}, {ANALYTICS_PROPERTY_TIME, elapsed}});
}

float NavigationEventsService::PlayTime() const { return static_cast<float>(_sessionTracker->GetTotalPlayTime()); }

}  // namespace Tarnic::Analytics
