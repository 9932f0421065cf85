#pragma once

#include "consent/gdpr_remote_config.h"
#include "sdk/consent_platform.h"

/// The studio's style for the consent platform's first layer.
namespace Tarnic::GDPR::UserCentricsPopupUI {

[[nodiscard]] Sdk::ConsentPlatform::BannerSettings GetBannerSettings(const GdprRemoteConfig& config);

}  // namespace Tarnic::GDPR::UserCentricsPopupUI
