#pragma once

#include <string_view>

#include "consent/consent_storage.h"

/// What the player allows the vendors.
namespace Tarnic::Analytics::VendorConsent {

// The vendors' service template ids at the consent platform.
inline constexpr std::string_view kFirebaseAnalytics = "42vRvlulK96R-F";
inline constexpr std::string_view kCrashlytics = "cE0B0wy4Z";
inline constexpr std::string_view kAdjust = "Jy6PlrM3";
inline constexpr std::string_view kGameAnalytics = "bQTbuxnTb";

/// Whether the player answered vendor by vendor, and not by purpose.
[[nodiscard]] inline bool IsPerVendor(const GDPR::ConsentStorage& consent) {
  return consent.ConsentMode() == GDPR::ConsentStorage::ConsentModeType::TcfV2;
}

[[nodiscard]] inline bool AllowsAnalytics(const GDPR::ConsentStorage& consent, std::string_view vendor) {
  return IsPerVendor(consent) ? consent.GetConsent(vendor)
                              : consent.GetConsent(GDPR::ConsentStorage::ConsentKeys::ThirdPartyAnalytics);
}

}  // namespace Tarnic::Analytics::VendorConsent
