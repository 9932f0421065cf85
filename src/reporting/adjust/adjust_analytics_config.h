/*
 * Holds the attribution SDK's settings as an asset with JSON fields and converts them into the
 * config that the SDK is started with.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/settings/settings_asset.h"
#include "sdk/analytics/adjust.h"

namespace Tarnic::Analytics {

namespace AnalyticsBridgeAdjustVersion {
inline constexpr std::string_view Version = "6.0.0";
}

/// How the attribution SDK knows this game.
struct AdjustAnalyticsConfig final : SettingsAsset {
  SETTINGS_ASSET(AdjustAnalyticsConfig, "TarnicServices/Analytics", "Adjust")

  [[nodiscard]] Sdk::AdjustLogLevel LogLevel() const { return logLevel; }
  [[nodiscard]] Sdk::AdjustEnvironment Environment() const {
    return ForProduction ? Sdk::AdjustEnvironment::Production : Sdk::AdjustEnvironment::Sandbox;
  }
  [[nodiscard]] const std::string& AppToken() const { return AdjustAppTokenAndroid; }

  // Suppressing the log is allowed exactly when the chosen level is `Suppress`, so the default
  // `Verbose` gives false.
  [[nodiscard]] Sdk::AdjustConfig ToAdjustConfig() const {
    return {.appToken = AppToken(),
            .environment = Environment(),
            .allowSuppressLogLevel = LogLevel() == Sdk::AdjustLogLevel::Suppress,
            .logLevel = LogLevel()};
  }

  // Off by default, so the SDK reports to the sandbox until the settings say otherwise.
  bool ForProduction = false;
  Sdk::AdjustLogLevel logLevel = Sdk::AdjustLogLevel::Verbose;
  // Empty until it is filled in, and `AdjustProvider` fails its start on an empty token.
  std::string AdjustAppTokenAndroid;
  std::string AdjustAppTokenIOS;
  JSON_FIELDS(ForProduction, logLevel, AdjustAppTokenAndroid, AdjustAppTokenIOS)
};

}  // namespace Tarnic::Analytics
