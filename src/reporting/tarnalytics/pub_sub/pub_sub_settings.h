#pragma once

#include <string>
#include <string_view>

#include "framework/settings/settings_asset.h"

namespace Tarnic::Tarnalytics {

inline constexpr const char* kLogEmitter = "TarnalyticsProvider";

/// Where the message queue is, and the service account that may publish to it. All of it is empty as shipped.
struct PubSubSettings final : SettingsAsset {
  SETTINGS_ASSET(PubSubSettings, "TarnicServices/Analytics", "PubSub")

  [[nodiscard]] std::string G_API_TOKEN_AUTH_URL() const { return BASE_URL_AUTH_API + "/oauth2/v4/token"; }
  /// The OAuth scope.
  [[nodiscard]] std::string PUB_SUB_AUTH_URL() const { return BASE_URL_AUTH_API + "/auth/pubsub"; }
  [[nodiscard]] std::string PublishUrl(const std::string& topic) const {
    return G_API_PUBSUB_URL + "/v1/projects/" + PROJECT_ID + "/topics/" + topic + ":publish";
  }

  std::string G_API_PUBSUB_URL;
  std::string PROJECT_ID;
  std::string BASE_URL_AUTH_API;
  std::string CLIENT_EMAIL;
  /// A PKCS#12 file in the settings folder "PubSubGCP", and its password.
  std::string PRIVATE_KEY_NAME;
  std::string PRIVATE_KEY_SECRET;
  JSON_FIELDS(G_API_PUBSUB_URL, PROJECT_ID, BASE_URL_AUTH_API, CLIENT_EMAIL, PRIVATE_KEY_NAME, PRIVATE_KEY_SECRET)
};

}  // namespace Tarnic::Tarnalytics
