#pragma once

#include <chrono>
#include <string_view>

#include "engine/data/enum_names.h"
#include "engine/data/numbers.h"

namespace Tarnic::Ads {

namespace AdsManagerVersion {
inline constexpr std::string_view Version = "7.1.4";
}

inline constexpr std::string_view kLogId = "Ads";

/// The formats. `CROSS_PROMOTION` has no mechanism.
enum class AD_TYPE { REWARDED, INTERSTITIAL, BANNER, CROSS_PROMOTION };
ENUM_NAMES(AD_TYPE, REWARDED, INTERSTITIAL, BANNER, CROSS_PROMOTION)

/// How a load or a display ended. Bit 0 means success.
enum class AD_STATUS {
  SUCCESS = 1,            ///< for a rewarded ad: shown, and closed without the reward
  SUCCESS_REWARD = 5,     ///< the reward was earned
  FAILURE_DEFINITE = 2,   ///< trying again now is pointless
  FAILURE_RETRYABLE = 6,  ///< a later attempt may work
};
ENUM_NAMES(AD_STATUS, SUCCESS, SUCCESS_REWARD, FAILURE_DEFINITE, FAILURE_RETRYABLE)

[[nodiscard]] constexpr bool IsSuccess(AD_STATUS status) { return (static_cast<int>(status) & 1) != 0; }

enum class BannerPosition { BOTTOM, TOP };
ENUM_NAMES(BannerPosition, BOTTOM, TOP)

/// A time from the settings, less its fraction of a millisecond.
[[nodiscard]] constexpr std::chrono::milliseconds WholeMilliseconds(float seconds) {
  return std::chrono::milliseconds(Engine::SaturatingCast<int>(seconds * 1000));
}

}  // namespace Tarnic::Ads
