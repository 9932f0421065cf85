#pragma once

#include <string>

#include "ads/ads_config.h"

namespace Tarnic::ApplovinMax {

inline constexpr std::string_view kVersion = "8.0.0";

/// The mediation SDK's key and ad units. Only the key, the helper switch and the three Android ids are read here.
struct ApplovinMAXConfig final : SettingsAsset {
  SETTINGS_ASSET(ApplovinMAXConfig, Ads::kSettingsFolder, "ApplovinMAX")

  std::string androidRewardedVideoId;
  std::string androidInterstitialVideoId;
  std::string androidBannerId;
  std::string iosRewardedVideoId;
  std::string iosInterstitialVideoId;
  std::string iosBannerId;
  std::string androidChinaRewardedVideoId;
  std::string androidChinaInterstitialVideoId;
  std::string androidChinaBannerId;
  std::string iosChinaRewardedVideoId;
  std::string iosChinaInterstitialVideoId;
  std::string iosChinaBannerId;
  /// Verbose SDK logging, and the mediation debugger right after the start.
  bool displayIntegrationHelper = false;
  std::string adMobIOSId;
  std::string adMobAndroidId;
  std::string adMobChinaId;
  std::string sdkKey;

  JSON_FIELDS(androidRewardedVideoId, androidInterstitialVideoId, androidBannerId, iosRewardedVideoId,
              iosInterstitialVideoId, iosBannerId, androidChinaRewardedVideoId, androidChinaInterstitialVideoId,
              androidChinaBannerId, iosChinaRewardedVideoId, iosChinaInterstitialVideoId, iosChinaBannerId,
              displayIntegrationHelper, adMobIOSId, adMobAndroidId, adMobChinaId, sdkKey)
};

}  // namespace Tarnic::ApplovinMax
