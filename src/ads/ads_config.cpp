/*
 * Finds the ads settings asset, checks its screen templates, lets remote settings replace its
 * pacing rules and lists its fields for the settings file. `Instance` builds on `Unchecked` and
 * adds the template checks.
 */
#include "ads/ads_config.h"

#include <fmt/format.h>

#include "backend/remote_settings/remote_settings_service.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::Ads {

Ref<AdsConfig> AdsConfig::Instance() {
  const Ref<AdsConfig> config = Unchecked();
  // The checks stop at the first failure: with both templates missing, only the loading screen is
  // logged.
  const bool isWhole = config && CheckTemplate(config->LoadingScreenTemplate(), "loading screen", "AdsConfig") &&
                       CheckTemplate(config->RewardWaitingScreenTemplate(), "reward waiting screen", "AdsConfig");
  return isWhole ? config : nullptr;
}

Ref<AdsConfig> AdsConfig::Unchecked() { return ConfigGetter::GetCached<AdsConfig>(kSettingsFolder, "AdsService"); }

void AdsConfig::InitializeFromRemoteSettings(const RemoteSettings::RemoteSettingsService& remoteSettings) {
  // The section is taken whole, not merged by field. The fallback is the present rules, so a file
  // without ads keeps them.
  _rules = remoteSettings.GetConfig<RemoteAdsFileDTO>().ads.value_or(_rules);
}

const Template* AdsConfig::RewardWaitingScreenTemplate() const {
  return Templates().Find(_rewardWaitingScreenTemplate);
}

void AdsConfig::ListFields(FieldList& fields) {
  fields.Add("hasBanner", _hasBanner).Add("hasInterstitials", _hasInterstitials).Add("hasRewarded", _hasRewarded);
  fields.Add("bannerPosition", _bannerPosition).Add("delayToRewardUser", _delayToRewardUser);
  fields.Add("rewardWaitingScreenTemplate", _rewardWaitingScreenTemplate);
  // The rules add their own names to this same list, so they sit beside the other fields and not
  // in a nested object.
  _rules.ListFields(fields);
  fields.Add("loadingScreenTemplate", _loadingScreenTemplate).Add("loadingScreenMaxTime", _loadingScreenMaxTime);
  fields.Add("splashScreenAdsLoadingTimeout", _splashScreenAdsLoadingTimeout);
  fields.Add("bannerLoadingConfig", _bannerLoadingConfig).Add("interstitialLoadingConfig", _interstitialLoadingConfig);
  fields.Add("rewardedLoadingConfig", _rewardedLoadingConfig);
}

bool CheckTemplate(const Template* found, std::string_view role, std::string_view settingsClass) {
  if (!found) TarnLog::Error(kLogId, fmt::format("The {} template is missing on the {}.", role, settingsClass));
  return found != nullptr;
}

}  // namespace Tarnic::Ads
