/*
 * Declares the provider's version text and a settings asset of three batching numbers; the
 * provider does not initialize while that asset has no instance.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/settings/settings_asset.h"

namespace Tarnic::Tarnalytics {

namespace TarnalyticsProviderVersion {
inline constexpr std::string_view Version = "5.0.4-preview-safe-reset.1";
}

/// How events are batched; see `BatchOptions` for the caps.
struct TarnalyticsConfig final : SettingsAsset {
  SETTINGS_ASSET(TarnalyticsConfig, "TarnicServices/Analytics", "Tarnalytics")

  std::uint32_t batchingIntervalInSec = 5;
  std::uint32_t maxBatchesToKeep = 10'000;
  std::uint32_t batchesToDeleteAtLimit = 100;
  JSON_FIELDS(batchingIntervalInSec, maxBatchesToKeep, batchesToDeleteAtLimit)
};

}  // namespace Tarnic::Tarnalytics
