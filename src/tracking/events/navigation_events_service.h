#pragma once

#include <map>
#include <string>

#include "analytics/analytics_service.h"
#include "tracking/sessions/session_tracker_service.h"

namespace Tarnic::Analytics {

/// Reports the menus and popups that the player opens and closes, with the play time spent in them, and adds the
/// current menu to every analytics item.
class NavigationEventsService final : public Service, public IServiceWithDependencies {
 public:
  static constexpr const char* ANALYTICS_EVENT_MENU_OPEN = "open menu";
  static constexpr const char* ANALYTICS_EVENT_MENU_CLOSE = "close menu";
  static constexpr const char* ANALYTICS_EVENT_SHOW_POPUP = "show popup";
  static constexpr const char* ANALYTICS_EVENT_CLOSE_POPUP = "close popup";
  static constexpr const char* ANALYTICS_PROPERTY_MENU = "menu";
  static constexpr const char* ANALYTICS_PROPERTY_ITEM_ID = "item_id";
  static constexpr const char* ANALYTICS_PROPERTY_TIME = "time";
  static constexpr const char* ANALYTICS_PROPERTY_POPUP = "popup";
  static constexpr const char* ANALYTICS_PROPERTY_LOCATION = "location";

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// Closes the open menu first.
  void OpenMenu(std::string menu, const ValueMap& additionalParams = {});
  /// Items keep naming the open menu until the next one opens.
  void CloseMenu(const std::string& menu);
  void ShowPopup(const std::string& name, const std::string& location);
  /// Reports a time of -1 for a popup that is not showing.
  void ClosePopup(const std::string& name, const std::string& location);

 private:
  [[nodiscard]] float PlayTime() const;

  Ref<AnalyticsService> _analytics;
  Ref<SessionTracker::SessionTrackerService> _sessionTracker;
  std::string _lastOpenedMenuName;
  float _lastOpenedMenuTime = 0;
  std::map<std::string, float> _popupOpenTime;
};

}  // namespace Tarnic::Analytics
