#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "ads/ad_types.h"
#include "engine/scene/templates.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::RemoteSettings {
class RemoteSettingsService;
}

namespace Tarnic::Ads {

inline constexpr std::string_view kSettingsFolder = "TarnicServices/Ads";

/// How the loads of one format are retried.
struct LoadingConfig {
  void SetTimeoutDelayInSeconds(float seconds) { timeoutDelayInSeconds = std::max(seconds, 0.0f); }
  void Validate() const { RequireField(timeoutDelayInSeconds >= 0, "timeoutDelayInSeconds", "must not be negative"); }

  float timeoutDelayInSeconds = 10;
  float initialTimeToWaitInSeconds = 0.5f;
  float maximumTimeToWaitInSeconds = 60;
  float multiplier = 2;
  /// -1 is no limit.
  int maximumRepetition = -1;
  JSON_FIELDS(timeoutDelayInSeconds, initialTimeToWaitInSeconds, maximumTimeToWaitInSeconds, multiplier,
              maximumRepetition)
};

/// The values that the remote settings may replace. Times are seconds of play.
struct RemoteAdsConfigDTO {
  int timeBeforeFirstAd = 30;
  int timeBetweenAds = 30;
  int gamesCountBetweenAds = 0;
  int wonGamesCountBetweenAds = 0;
  int lostGamesCountBetweenAds = 0;
  bool onlyPrintAfterLoseWhenMaxLoseReached = false;
  /// Whether an interstitial needs the timers and the game counters, rather than either.
  bool printWhenTimersAndGamesConditionsAreFulfilled = true;
  bool disableAdsForLowTierDevices = false;
  JSON_FIELDS(timeBeforeFirstAd, timeBetweenAds, gamesCountBetweenAds, wonGamesCountBetweenAds,
              lostGamesCountBetweenAds, onlyPrintAfterLoseWhenMaxLoseReached,
              printWhenTimersAndGamesConditionsAreFulfilled, disableAdsForLowTierDevices)
};

struct RemoteAdsFileDTO {
  std::optional<RemoteAdsConfigDTO> ads;
  JSON_FIELDS(ads)
};

/// The settings of the ads service.
class AdsConfig final : public SettingsAsset {
 public:
  /// Null, with an error, when the file or one of the two screen templates is missing.
  [[nodiscard]] static Ref<AdsConfig> Instance();
  /// The same asset, whatever its templates.
  [[nodiscard]] static Ref<AdsConfig> Unchecked();

  /// An "ads" section replaces all eight of its values, as they come; without one nothing changes.
  void InitializeFromRemoteSettings(const RemoteSettings::RemoteSettingsService& remoteSettings);

  [[nodiscard]] bool HasBanner() const { return _hasBanner; }
  [[nodiscard]] bool HasInterstitials() const { return _hasInterstitials; }
  [[nodiscard]] bool HasRewarded() const { return _hasRewarded; }
  [[nodiscard]] Ads::BannerPosition BannerPosition() const { return _bannerPosition; }
  /// The seconds that a provider waits for a reward that comes after its ad has closed.
  [[nodiscard]] float DelayToRewardUser() const { return _delayToRewardUser; }
  /// The seconds that a display may wait for its ad to load.
  [[nodiscard]] float LoadingScreenMaxTime() const { return _loadingScreenMaxTime; }
  /// The seconds that the start-up waits for the first loads.
  [[nodiscard]] float SplashScreenAdsLoadingTimeout() const { return _splashScreenAdsLoadingTimeout; }
  // Null when no template has the name.
  [[nodiscard]] const Template* LoadingScreenTemplate() const { return Templates().Find(_loadingScreenTemplate); }
  [[nodiscard]] const Template* RewardWaitingScreenTemplate() const;

  [[nodiscard]] const LoadingConfig& BannerLoadConfig() const { return _bannerLoadingConfig; }
  [[nodiscard]] const LoadingConfig& InterstitialLoadConfig() const { return _interstitialLoadingConfig; }
  [[nodiscard]] const LoadingConfig& RewardedLoadConfig() const { return _rewardedLoadingConfig; }

  [[nodiscard]] int TimeBeforeFirstAd() const { return _rules.timeBeforeFirstAd; }
  [[nodiscard]] int TimeBetweenAds() const { return _rules.timeBetweenAds; }
  [[nodiscard]] int GamesCountBetweenAds() const { return _rules.gamesCountBetweenAds; }
  [[nodiscard]] int WonGamesCountBetweenAds() const { return _rules.wonGamesCountBetweenAds; }
  [[nodiscard]] int LostGamesCountBetweenAds() const { return _rules.lostGamesCountBetweenAds; }
  [[nodiscard]] bool DisableAdsForLowTierDevices() const { return _rules.disableAdsForLowTierDevices; }
  [[nodiscard]] bool OnlyPrintAfterLoseWhenMaxLoseReached() const {
    return _rules.onlyPrintAfterLoseWhenMaxLoseReached;
  }
  [[nodiscard]] bool PrintWhenTimersAndGamesConditionsAreFulfilled() const {
    return _rules.printWhenTimersAndGamesConditionsAreFulfilled;
  }

  void SetLoadingScreenMaxTime(float seconds) { _loadingScreenMaxTime = std::max(seconds, 0.0f); }
  void SetSplashScreenAdsLoadingTimeout(float seconds) { _splashScreenAdsLoadingTimeout = std::max(seconds, 0.0f); }
  void SetTimeBeforeFirstAd(int seconds) { _rules.timeBeforeFirstAd = std::max(seconds, 0); }
  void SetTimeBetweenAds(int seconds) { _rules.timeBetweenAds = std::max(seconds, 0); }
  void SetGamesCountBetweenAds(int count) { _rules.gamesCountBetweenAds = std::max(count, 0); }
  void SetWonGamesCountBetweenAds(int count) { _rules.wonGamesCountBetweenAds = std::max(count, 0); }
  void SetLostGamesCountBetweenAds(int count) { _rules.lostGamesCountBetweenAds = std::max(count, 0); }
  void SetDisableAdsForLowTierDevices(bool isOn) { _rules.disableAdsForLowTierDevices = isOn; }
  void SetOnlyPrintAfterLoseWhenMaxLoseReached(bool isOn) { _rules.onlyPrintAfterLoseWhenMaxLoseReached = isOn; }
  void SetPrintWhenTimersAndGamesConditionsAreFulfilled(bool isOn) {
    _rules.printWhenTimersAndGamesConditionsAreFulfilled = isOn;
  }

  void ListFields(FieldList& fields);

 private:
  bool _hasBanner = false;
  bool _hasInterstitials = false;
  bool _hasRewarded = false;
  Ads::BannerPosition _bannerPosition = Ads::BannerPosition::BOTTOM;
  float _delayToRewardUser = 3;
  std::string _rewardWaitingScreenTemplate;
  RemoteAdsConfigDTO _rules;
  std::string _loadingScreenTemplate;
  float _loadingScreenMaxTime = 3;
  float _splashScreenAdsLoadingTimeout = 0;
  LoadingConfig _bannerLoadingConfig;
  LoadingConfig _interstitialLoadingConfig;
  LoadingConfig _rewardedLoadingConfig;
};

/// Answers whether a template that settings name exists, and logs an error when it does not.
[[nodiscard]] bool CheckTemplate(const Template* found, std::string_view role, std::string_view settingsClass);

}  // namespace Tarnic::Ads
