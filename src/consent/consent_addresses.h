#pragma once

#include <string>
#include <vector>

#include "framework/settings/settings_asset.h"

namespace Tarnic::GDPR {

/// A company that gets data, and its privacy policy.
struct PartnerConfig {
  std::string name;
  std::string url;
  JSON_FIELDS(name, url)
};

/// Everything outside the game that the consent flow talks to or links to.
struct ConsentAddresses final : SettingsAsset {
  SETTINGS_ASSET(ConsentAddresses, "TarnicServices/Core", "ConsentAddresses")

  /// Of the back end that keeps the consent records. The staff program uses the development one.
  std::string baseUrl;
  std::string devBaseUrl;
  /// The consent platform's, unless the remote settings say otherwise.
  std::string userCentricsSettingsId;
  std::string firstLayerImageUrl;

  std::string termsLink;
  std::string privacyPolicyLink;
  std::vector<PartnerConfig> partners;

  JSON_FIELDS(baseUrl, devBaseUrl, userCentricsSettingsId, firstLayerImageUrl, termsLink, privacyPolicyLink, partners)
};

}  // namespace Tarnic::GDPR
