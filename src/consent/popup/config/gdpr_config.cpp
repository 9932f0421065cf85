/*
 * Picks the language, texts and links that the consent form shows. A lookup goes from the device's
 * culture to one LanguageLocalisation and from there to the key, with no second try in another
 * language when the key is missing. A link falls back to the studio's when the game sets none.
 */
#include "consent/popup/config/gdpr_config.h"

#include "engine/platform/platform.h"

namespace Tarnic::GDPR {

std::optional<std::string> LanguageLocalisation::GetTranslation(std::string_view key) const {
  const std::string* text = localisationMap.Find(key);
  return text ? std::optional(*text) : std::nullopt;
}

std::string GdprConfig::GetCultureInfo() {
  const DeviceFacts& device = GetPlatform().Device();
  return device.region.empty() ? device.language : device.language + "-" + device.region;
}

const LanguageLocalisation* GdprConfig::GetLanguageLocalisation() const {
  const std::string culture = GetCultureInfo();
  for (const LanguageLocalisation& candidate : LanguageLocalisations) {
    // The list's order decides: on a "pt-BR" device, a "pt" entry that stands before "pt-BR" is
    // taken.
    if (candidate.isoCode == culture || candidate.isoCode == GetPlatform().Device().language) return &candidate;
  }
  return LanguageLocalisations.empty() ? nullptr : &LanguageLocalisations.front();
}

std::optional<std::string> GdprConfig::GetTranslation(std::string_view key) const {
  const LanguageLocalisation* localisation = GetLanguageLocalisation();
  return localisation ? localisation->GetTranslation(key) : std::nullopt;
}

const std::string& GdprConfig::GetTermsUrl() const {
  return customTermsUrl.empty() ? StaticConfig::TermsLink() : customTermsUrl;
}

const std::string& GdprConfig::GetPrivacyPolicyUrl() const {
  return customPrivacyPolicyUrl.empty() ? StaticConfig::PrivacyPolicyLink() : customPrivacyPolicyUrl;
}

}  // namespace Tarnic::GDPR
