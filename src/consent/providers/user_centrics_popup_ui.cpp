/*
 * Translates the remote config into the look of the consent platform's first layer. The config
 * decides the header image and its height; the rest is fixed here.
 */
#include "consent/providers/user_centrics_popup_ui.h"

namespace Tarnic::GDPR::UserCentricsPopupUI {
namespace {

using Banner = Sdk::ConsentPlatform::BannerSettings;

// Multiplied by the config's scale: 0.8 gives a header of 120, 1.2 one of 180.
constexpr float kHeaderHeight = 150;
constexpr Color kBlack = Color::Hex(0x000000);
constexpr Color kStudioBlue = Color::Hex(0x009EFB);

// The two buttons differ in type and background alone, so a change here restyles both.
Banner::Button ButtonOf(Banner::ButtonType type, Color background) {
  return {.type = type,
          .textSize = 13,
          .textColor = kBlack,
          .backgroundColor = background,
          .cornerRadius = 12,
          .isAllCaps = true};
}

}  // namespace

Banner GetBannerSettings(const GdprRemoteConfig& config) {
  // A missing URL becomes an empty one, so both cases take the fallback address below.
  const std::string imageUrl = config.firstLayerImageUrl.value_or("");
  // The fields are designated initialisers, which C++ requires in the order of their declaration
  // in BannerSettings.
  return {.isBackButtonDisabled = true,
          .statusBarColor = kStudioBlue,
          .layout = Banner::Layout::PopupCenter,
          .headerImage = {.url = imageUrl.empty() ? ConsentAddresses::Instance()->firstLayerImageUrl : imageUrl,
                          .height = kHeaderHeight * config.firstLayerImageHeightScale},
          .title = {.size = 20, .color = kBlack},
          .message = {.size = 12, .color = kBlack},
          .linkColor = Color::Hex(0x8A8A8A),
          .areLinksUnderlined = true,
          .buttonRows = {{ButtonOf(Banner::ButtonType::More, Color::Hex(0xFAFAFA)),
                          ButtonOf(Banner::ButtonType::AcceptAll, Color::Hex(0x6ECE6B))}},
          .backgroundColor = Color::Hex(0xFFFFFF),
          .cornerRadius = 30,
          .overlayColor = kStudioBlue,
          .secondLayerShowsCloseButton = false};
}

}  // namespace Tarnic::GDPR::UserCentricsPopupUI
