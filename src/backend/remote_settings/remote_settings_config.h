#pragma once

#include <optional>
#include <string>

#include "framework/settings/settings_asset.h"

namespace Tarnic::RemoteSettings {

/// Where the remote settings come from, and what stands in for them.
struct RemoteSettingsConfig final : SettingsAsset {
  SETTINGS_ASSET(RemoteSettingsConfig, "TarnicServices/LiveOps", "RemoteSettings")

  /// The file server. Empty for a game without one, which asks nobody and uses its default document.
  std::string baseUrl;
  int webRequestTimeoutSeconds = 15;
  std::string fallbackPlatform = "ios";
  /// The document for when no other can be had: an object, or the text of one.
  Json defaultBaselineData;
  std::string defaultBaselineEtag;

  /// Nothing without a file server, or, with an error, without an entity id.
  [[nodiscard]] std::optional<std::string> TryGetAppUrl() const;
  [[nodiscard]] std::optional<std::string> TryGetSegmentationFileUrl() const;
  [[nodiscard]] std::optional<std::string> TryGetDefaultBaselineUrl() const;
  [[nodiscard]] std::string DefaultBaselineText() const;

  void OnLoaded() override;
  void Validate() const;
  JSON_FIELDS(baseUrl, webRequestTimeoutSeconds, fallbackPlatform, defaultBaselineData, defaultBaselineEtag)
};

}  // namespace Tarnic::RemoteSettings
