#pragma once

#include "consent/popup/config/static_config.h"
#include "engine/data/ordered_map.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::GDPR {

/// The form's texts in one language.
struct LanguageLocalisation {
  /// Leaves a key that is already there as it is.
  void AddTranslation(std::string key, std::string text) { localisationMap.TryAdd(std::move(key), std::move(text)); }
  [[nodiscard]] std::optional<std::string> GetTranslation(std::string_view key) const;

  /// A culture, "fr-FR", or a language, "fr".
  std::string isoCode;
  OrderedMap<std::string, std::string> localisationMap;
  JSON_FIELDS(isoCode, localisationMap)
};

/// A game's texts and links for the consent form.
struct GdprConfig final : SettingsAsset {
  SETTINGS_ASSET(GdprConfig, "TarnicServices/Core", "GDPR")

  /// The device's culture: "pt-BR", or only "pt" where it names no country.
  [[nodiscard]] static std::string GetCultureInfo();

  /// The first one of the device's culture or language, else the first of all; null when there are none.
  [[nodiscard]] const LanguageLocalisation* GetLanguageLocalisation() const;
  [[nodiscard]] std::optional<std::string> GetTranslation(std::string_view key) const;
  [[nodiscard]] std::optional<FontFamily> GetFontAsset() { return staticConfig.GetFont(GetCultureInfo()); }
  void UnloadAssets() { staticConfig.UnloadAssets(); }

  [[nodiscard]] const std::string& GetTermsUrl() const;
  [[nodiscard]] const std::string& GetPrivacyPolicyUrl() const;

  /// Empty for the studio's.
  std::string customTermsUrl;
  std::string customPrivacyPolicyUrl;
  std::vector<LanguageLocalisation> LanguageLocalisations;
  StaticConfig staticConfig;

  // For authoring tools; the game ignores them.
  std::string debugCulture;
  bool forceLandscapeInEditor = false;
  int indexPageToUse = 0;

  JSON_FIELDS(debugCulture, customTermsUrl, customPrivacyPolicyUrl, forceLandscapeInEditor, LanguageLocalisations,
              indexPageToUse)
};

}  // namespace Tarnic::GDPR
