/*
 * Passes data processing options on to the audience network's settings, with or without a place.
 */
#pragma once

#include "engine/core/log.h"
#include "sdk/mediation/audience_network.h"

namespace Tarnic::ApplovinMax {

namespace AudienceNetwork {

// Names no country or state; `SetUserConsent` uses this form, with "LDU" or with an empty list.
inline void SetDataProcessingOptions(const std::vector<std::string>& options) {
  Sdk::GetAudienceNetworkSettings().SetDataProcessingOptions(options, std::nullopt);
}

// Country and state travel as one pair, so neither can be given alone.
inline void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  Sdk::GetAudienceNetworkSettings().SetDataProcessingOptions(options, {{country, state}});
}

}  // namespace AudienceNetwork

namespace AdSettings {

/// This platform has no such flag.
inline void SetAdvertiserTrackingEnabled(bool /*isEnabled*/) {
  Engine::Log::Info("[Ads] Set FAN AdvertiserTrackingEnabled Failed. No flag set up.");
}

}  // namespace AdSettings
}  // namespace Tarnic::ApplovinMax
