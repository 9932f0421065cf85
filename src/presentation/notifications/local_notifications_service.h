#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/services/service.h"
#include "presentation/notifications/local_notifications_remote_controller.h"

namespace Tarnic::Analytics {
class AnalyticsService;
}

namespace Tarnic::Notifications {

class LocalNotificationCommands;
struct LocalNotificationsSettings;

namespace LocalNotificationsVersion {
inline constexpr std::string_view Version = "6.1.1";
}

/// Hands the device its notifications whenever the game loses the focus, and takes them back when it returns.
class LocalNotificationsService final : public Service, public IServiceWithDependencies {
 public:
  /// Adds its notifications to the list. It is kept across scenes, so it should hold scene objects by `Ref`.
  using Scheduler = std::function<void(std::vector<Notif>&)>;

  /// Also forgets the schedulers.
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override {}
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  void AddNotificationScheduler(Scheduler scheduler) { _actions.push_back(std::move(scheduler)); }
  void ResetAllActionsOnApplicationClose() { _actions.clear(); }

  /// What the schedulers and the remote settings ask for, soonest first.
  [[nodiscard]] std::vector<Notif> GetNotificationToSchedule(DateTime now = DateTime::Now()) const;
  /// The same as text, a line for each.
  [[nodiscard]] std::string ShowNotifs() const;

 private:
  void CreateCommands();
  void OnApplicationFocus(bool hasFocus);
  void SendLocalNotifications();
  void PerformResumeActions();

  std::vector<Scheduler> _actions;
  bool _haveNotificationsBeenScheduled = false;
  bool _hasPerformedResumeActions = false;
  Ref<LocalNotificationsSettings> _settings;
  Ref<Analytics::AnalyticsService> _analytics;
  Ref<LocalNotificationCommands> _commands;
  LocalNotificationsRemoteController _remoteController;
};

}  // namespace Tarnic::Notifications
