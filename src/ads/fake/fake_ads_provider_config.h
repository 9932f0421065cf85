#pragma once

#include "ads/ads_config.h"

namespace Tarnic::Ads {

/// What the fake provider offers, and how long it takes.
class FakeAdsProviderConfig final : public SettingsAsset {
 public:
  /// Null, with an error, when the file or one of the two views is missing.
  [[nodiscard]] static Ref<FakeAdsProviderConfig> Instance();

  [[nodiscard]] bool RewardedAvailable() const { return _rewardedAvailable; }
  [[nodiscard]] bool InterstitialAvailable() const { return _interstitialAvailable; }
  [[nodiscard]] bool BannerAvailable() const { return _bannerAvailable; }
  // In seconds.
  [[nodiscard]] float LoadingTime() const { return _loadingTime; }
  [[nodiscard]] float DisplayTime() const { return _displayTime; }
  // Null when no template has the name.
  [[nodiscard]] const Template* FullScreenView() const { return Templates().Find(_fullScreenView); }
  [[nodiscard]] const Template* BannerView() const { return Templates().Find(_bannerView); }

  void ListFields(FieldList& fields);
  void Validate() const { RequireField(_loadingTime >= 0, "loadingTime", "must not be negative"); }

 private:
  bool _rewardedAvailable = true;
  bool _interstitialAvailable = true;
  bool _bannerAvailable = true;
  float _loadingTime = 1;
  float _displayTime = 3;
  std::string _fullScreenView;
  std::string _bannerView;
};

}  // namespace Tarnic::Ads
