/*
 * Supplies the purposes, links and fonts behind the consent form. The purposes are built once and
 * shared, the links come from ConsentAddresses, and a font is loaded when a culture first asks for
 * it. Loaded fonts stay in _customFonts until UnloadAssets hands them back, so the form must be
 * done with them by then.
 */
#include "consent/popup/config/static_config.h"

#include <fmt/format.h>

#include <algorithm>

#include "consent/consent_addresses.h"
#include "consent/consent_storage.h"
#include "engine/data/text.h"
#include "engine/text/fonts.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::GDPR {
namespace {

using Keys = ConsentStorage::ConsentKeys;
using Names = std::vector<std::string>;

PurposeConfig Mandatory(Keys key, Names partners = {}) {
  // The text keys count from 1: a key whose enum value is 2 reads PURPOSE_3_TITLE and
  // PURPOSE_3_DESCRIPTION. Changing a key's value therefore changes which texts its purpose shows.
  const int number = static_cast<int>(key) + 1;
  return {.id = std::string(ConsentStorage::ConvertConsentKeys(key).value_or("")),
          .mandatory = true,
          .titleKey = fmt::format("PURPOSE_{}_TITLE", number),
          .descriptionKey = fmt::format("PURPOSE_{}_DESCRIPTION", number),
          .partners = std::move(partners)};
}

PurposeConfig Optional(Keys key, std::string neededFlag, Names partners) {
  // Starts from the mandatory kind for the id and text keys, so both kinds are numbered alike.
  PurposeConfig purpose = Mandatory(key, std::move(partners));
  purpose.mandatory = false;
  purpose.neededFlags = {std::move(neededFlag)};
  return purpose;
}

std::optional<FontFamily> LoadFont(std::string_view name) {
  const std::string asset = fmt::format("GDPRInternal/Fonts/{}.ttf", name);
  // A font that is missing or fails to load gives nothing, and the labels then keep the font they
  // have.
  if (!Assets::Exists(asset)) return std::nullopt;
  try {
    return Slot<Fonts>().Load(Assets::PathOf(asset));
  } catch (const std::exception& error) {
    TarnLog::Exception("GDPRManager", error);
    return std::nullopt;
  }
}

}  // namespace

const std::vector<PurposeConfig>& StaticConfig::Purposes() {
  static const std::vector<PurposeConfig> kPurposes = {
      Mandatory(Keys::DebugMaintain, {"Helpshift", "Keywords"}),
      Mandatory(Keys::FirstPartyAnalytics),
      Optional(Keys::ThirdPartyAnalytics, "ANALYTICS_CENTER", {"Adjust", "Firebase", "GameAnalytics"}),
      Optional(Keys::InAppMonetisation, "ADS_MANAGER",
               {"AdColony", "Adnet.qq", "Applovin", "Chartboost", "Pangle", "Facebook", "Fyber", "Google AdMob",
                "InMobi", "IronSource", "Mintegral", "MyTarget", "Ogury", "TapJoy", "Engine", "Vungle", "Yandex"}),
      Mandatory(Keys::UserAcquisition,
                {"AdColony", "Applovin", "Chartboost", "IronSource", "Mintegral", "TapJoy", "Vungle"}),
      Mandatory(Keys::RevenueAttribution, {"Adjust", "Firebase", "Applovin", "Tarnalytics"}),
      Mandatory(Keys::InstallAttribution, {"Adjust", "Applovin", "Tarnalytics"}),
      Mandatory(Keys::ProductFunctionality)};
  return kPurposes;
}

const std::string& StaticConfig::TermsLink() { return ConsentAddresses::Instance()->termsLink; }

const std::string& StaticConfig::PrivacyPolicyLink() { return ConsentAddresses::Instance()->privacyPolicyLink; }

std::optional<std::string> StaticConfig::GetPartnerUrl(std::string_view partnerName) {
  for (const PartnerConfig& partner : ConsentAddresses::Instance()->partners) {
    if (Text::EqualsIgnoreCase(partner.name, partnerName)) return partner.url;
  }
  return std::nullopt;
}

std::optional<FontFamily> StaticConfig::GetFont(std::string_view cultureName) {
  // A culture matches by containing the code, so "zh-TW" finds "zh".
  const auto custom = std::ranges::find_if(
      _customFonts, [&](const CustomFont& candidate) { return Text::Contains(cultureName, candidate.isoCode); });
  if (custom == _customFonts.end()) return std::nullopt;
  // A failed load leaves the font empty, so the next call tries again.
  if (!custom->font) custom->font = LoadFont(custom->fontAssetName);
  return custom->font;
}

void StaticConfig::UnloadAssets() {
  for (CustomFont& custom : _customFonts) {
    // Emptied before unloading, so that a second call unloads nothing and a later GetFont loads
    // afresh.
    if (const auto font = std::exchange(custom.font, std::nullopt)) Slot<Fonts>().Unload(*font);
  }
}

}  // namespace Tarnic::GDPR
