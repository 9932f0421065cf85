#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "sdk/notifications/desktop_notifier.h"

namespace Sdk {

/// Keeps the schedule in "notifications.json" in the data folder. On a real desktop it also shows what falls due while
/// the window is minimised; once the game has quit, nothing does.
class StandInNotificationCentre final : public Engine::Owner, public NotificationCentre {
 public:
  struct Scheduled : Notification {
    std::string channelId;

    JSON_FIELDS_AFTER(Notification, channelId)
  };

  /// What the file holds.
  struct State {
    std::vector<Scheduled> scheduled;
    std::optional<std::string> openingIntentData;

    JSON_FIELDS(scheduled, openingIntentData)
  };

  StandInNotificationCentre();

  [[nodiscard]] bool HasPermission(const std::string& permission) const override;
  void RequestPermission(const std::string& permission) override { requestedPermissions.push_back(permission); }
  void RegisterChannel(NotificationChannel registered) override { channel = std::move(registered); }
  void Send(Notification notification, const std::string& channelId) override;
  void CancelAllScheduled() override;
  [[nodiscard]] std::optional<std::string> TakeOpeningIntentData() override;

  /// Acts as if the player had opened a notification with this data, for this run or the next.
  void Open(std::string intentData);

  /// The player's answer to a request.
  bool grantsPermission = true;
  std::vector<std::string> requestedPermissions;
  std::optional<NotificationChannel> channel;

 private:
  void Load();
  void Save();
  void Flush();

  std::filesystem::path _file;
  State _state;
  /// Sending waits for the flush that follows a focus loss, so that a whole schedule is one write.
  bool _hasUnsavedSends = false;
  bool _isSaveFailing = false;
  std::optional<DesktopNotifier> _notifier;
};

}  // namespace Sdk
