#pragma once

#include <optional>
#include <string>

#include "ads/ad_types.h"
#include "engine/data/value.h"
#include "framework/prelude.h"

namespace Tarnic::Ads {

/// The record of one load, display, hide or revenue callback.
struct AdResponse {
  static const AdResponse Success;
  static const AdResponse SuccessReward;
  static const AdResponse FailureRetryable;
  static const AdResponse FailureDefinite;

  /// The fields as analytics parameters, with null for the absent ones. A custom field never replaces another.
  [[nodiscard]] ValueMap ToDictionary(bool withRevenue) const;
  [[nodiscard]] std::string ToString() const;

  /// 0 in a record that describes an ad rather than an outcome.
  AD_STATUS status{};
  std::optional<std::string> adUnitIdentifier;
  std::optional<std::string> adFormat;
  std::optional<std::string> mediationName;
  std::optional<std::string> networkName;
  std::optional<std::string> networkPlacement;
  std::optional<std::string> placement;
  std::optional<std::string> creativeIdentifier;
  double revenue = 0;
  std::optional<std::string> currency;
  std::optional<std::string> errorMessage;
  std::optional<std::string> errorCodeName;
  int errorCode = 0;
  ValueMap customFields;
};

}  // namespace Tarnic::Ads
