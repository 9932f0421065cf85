/*
 * Holds the notification settings and the description of the Android channel, both readable as
 * JSON. After loading, names left empty are replaced by the product's name, so the notifications
 * service can use them without a fallback of its own.
 */
#pragma once

#include <string>

#include "engine/core/runtime.h"
#include "framework/settings/settings_asset.h"
#include "sdk/notifications/notification_centre.h"

namespace Tarnic::Notifications {

using Sdk::ChannelImportance;

struct AndroidNotifChannel {
  // The service registers the channel and sends to it under this same id.
  std::string channelId = "channel_id";
  /// Empty for the product's name.
  std::string name;
  // Android fixes a channel's importance, vibration and lights when it is first created; later
  // changes here need a new id to show on devices that already have it.
  ChannelImportance importance = ChannelImportance::High;
  std::string description = "Notifications for the game";
  bool vibrations = true;
  bool lights = true;

  JSON_FIELDS(channelId, name, importance, description, vibrations, lights)
};

struct LocalNotificationsSettings final : SettingsAsset {
  SETTINGS_ASSET(LocalNotificationsSettings, "TarnicServices/UX", "LocalNotifications")

  void OnLoaded() override {
    const std::string& productName = Runtime::Current().Config().productName;
    if (notifTitle.empty()) notifTitle = productName;
    if (notifChannel.name.empty()) notifChannel.name = productName;
  }

  bool AreNotificationsEnabled = true;
  bool AskForPermissionOnStartup = true;
  /// For notifications without a title. Empty for the product's name.
  std::string notifTitle;
  bool addBadgeCount = true;
  AndroidNotifChannel notifChannel;

  // The signals are left out of the JSON fields below, as they hold listeners and not settings.
  Signal<bool> OnNotificationsSettingsChanged;
  /// Raised with the notification's callback data.
  Signal<const std::string&> OnAppLaunchedFromNotification;

  JSON_FIELDS(AreNotificationsEnabled, AskForPermissionOnStartup, notifTitle, addBadgeCount, notifChannel)
};

}  // namespace Tarnic::Notifications
