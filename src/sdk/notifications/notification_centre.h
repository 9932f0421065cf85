#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/data/json_fields.h"

namespace Sdk {

enum class ChannelImportance { None = 0, Low = 2, Default = 3, High = 4 };
ENUM_NAMES(ChannelImportance, None, Low, Default, High)

enum class NotificationStyle { None, BigText };
ENUM_NAMES(NotificationStyle, None, BigText)

/// A kind of notification, as the phone's settings list it.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  ChannelImportance importance = ChannelImportance::Default;
  bool enableLights = false;
  bool enableVibration = false;
  bool canShowBadge = false;
  bool canBypassDoNotDisturb = false;
};

/// A notification that the phone is to show at a time.
struct Notification {
  std::string title;
  std::string text;
  Engine::Color color;
  std::string smallIcon;
  std::string largeIcon;
  /// What the game is told when the player opens it.
  std::string intentData;
  NotificationStyle style = NotificationStyle::None;
  std::int64_t fireUnixMilliseconds = 0;

  JSON_FIELDS(title, text, color, smallIcon, largeIcon, intentData, style, fireUnixMilliseconds)
};

/// The phone's notification centre.
class NotificationCentre {
 public:
  virtual ~NotificationCentre() = default;

  [[nodiscard]] virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission) = 0;
  virtual void RegisterChannel(NotificationChannel channel) = 0;
  virtual void Send(Notification notification, const std::string& channelId) = 0;
  virtual void CancelAllScheduled() = 0;
  /// The intent data of the notification through which the player came to the game, if any; answered once.
  [[nodiscard]] virtual std::optional<std::string> TakeOpeningIntentData() = 0;
};

}  // namespace Sdk
