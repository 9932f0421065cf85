#pragma once

#include <string>

#include "backend/networking/abstract_api_client.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic {

/// An outside web service. With an empty address, every request to it fails at once and quietly.
struct WebServiceSettings : SettingsAsset {
  std::string url;
  int timeoutSeconds = Networking::AbstractApiClient::DEFAULT_TIMEOUT;

  void Validate() const { RequireField(timeoutSeconds > 0, "timeoutSeconds", "must be positive"); }
  JSON_FIELDS(url, timeoutSeconds)
};

/// Answers its caller's address as plain text.
struct IpAddressSettings final : WebServiceSettings {
  SETTINGS_ASSET(IpAddressSettings, "TarnicServices/Core", "IpAddress")
};

/// Answers "<url>/json.gp?ip=<address>".
struct GeoLocationSettings final : WebServiceSettings {
  SETTINGS_ASSET(GeoLocationSettings, "TarnicServices/Core", "GeoLocation")
};

}  // namespace Tarnic
