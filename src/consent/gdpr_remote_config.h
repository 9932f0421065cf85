#pragma once

#include <optional>
#include <string>

#include "consent/consent_addresses.h"

namespace Tarnic::RemoteSettings {
class RemoteSettingsService;
}

namespace Tarnic::GDPR {

/// The "gdpr" section of the remote settings.
struct GdprRemoteConfig {
  [[nodiscard]] std::string ToString() const;

  std::string userCentricsNoticeId = ConsentAddresses::Instance()->userCentricsSettingsId;
  /// Our own form, or else the consent platform's.
  bool useTarnicCmp = true;
  std::optional<std::string> firstLayerImageUrl;
  float firstLayerImageHeightScale = 1;
  JSON_FIELDS(userCentricsNoticeId, useTarnicCmp, firstLayerImageUrl, firstLayerImageHeightScale)
};

struct RemoteSettingsData {
  [[nodiscard]] std::string ToString() const { return "GDPR: " + gdpr.ToString(); }

  GdprRemoteConfig gdpr;
  JSON_FIELDS(gdpr)
};

/// Keeps the section for the rest of the run: whichever of these is called first decides.
namespace RemoteSettingsHandler {

[[nodiscard]] const GdprRemoteConfig& GetConfig(const RemoteSettings::RemoteSettingsService& remoteSettings);
[[nodiscard]] const GdprRemoteConfig& GetDefaultConfig();

}  // namespace RemoteSettingsHandler
}  // namespace Tarnic::GDPR
