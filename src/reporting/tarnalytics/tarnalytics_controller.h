#pragma once

#include <string>
#include <string_view>

#include "reporting/tarnalytics/models/records.h"
#include "reporting/tarnalytics/pub_sub/pub_sub_client.h"

namespace Tarnic::Tarnalytics {

/// The base of what turns hub items into messages and publishes them.
class TarnalyticsController : public Owner {
 public:
  /// The back end files this game under the phone that it is made for.
  [[nodiscard]] static std::string_view GetPlatform() { return "android"; }
  /// Empty: no store installs the desktop build.
  [[nodiscard]] static std::string_view GetInstallerName() { return {}; }

  /// The message {"attributes", "data"} of a record, which first loses what may not be sent. Any thread.
  [[nodiscard]] static Json GenerateMessageAttributesFromList(Models::IAnalyticsAttributes& record);
  /// The body of a publish request. Any thread.
  [[nodiscard]] static std::string BodyOf(Json::Array messages);

  /// Ends its timers and its publishing. What it has stored stays.
  virtual void Dispose() = 0;

 protected:
  explicit TarnalyticsController(PubSubClient& pubSubClient) : _pubSubClient(pubSubClient) {}

  Ref<PubSubClient> _pubSubClient;
};

}  // namespace Tarnic::Tarnalytics
