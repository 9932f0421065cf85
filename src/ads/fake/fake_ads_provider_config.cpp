/*
 * Loads the fake provider's settings and hands them out only if both view templates pass their
 * check, so null means either a missing config or an unusable one.
 */
#include "ads/fake/fake_ads_provider_config.h"

namespace Tarnic::Ads {

Ref<FakeAdsProviderConfig> FakeAdsProviderConfig::Instance() {
  const auto config = ConfigGetter::GetCached<FakeAdsProviderConfig>(kSettingsFolder, "FakeAdsProviderSettings");
  // The null test must come first, as the checks read the config.
  const bool isWhole = config && CheckTemplate(config->BannerView(), "banner view", "FakeAdsProviderConfig") &&
                       CheckTemplate(config->FullScreenView(), "full-screen view", "FakeAdsProviderConfig");
  return isWhole ? config : nullptr;
}

void FakeAdsProviderConfig::ListFields(FieldList& fields) {
  fields.Add("rewardedAvailable", _rewardedAvailable).Add("interstitialAvailable", _interstitialAvailable);
  fields.Add("bannerAvailable", _bannerAvailable).Add("loadingTime", _loadingTime).Add("displayTime", _displayTime);
  fields.Add("fullScreenView", _fullScreenView).Add("bannerView", _bannerView);
}

}  // namespace Tarnic::Ads
