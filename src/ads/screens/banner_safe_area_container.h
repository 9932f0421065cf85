#pragma once

#include "ads/ads_service.h"
#include "presentation/safe_area/safe_area_container.h"

namespace Tarnic::Ads {

/// Follows the device's safe area less the banner's strip, so that no UI lies under a banner.
/// Until the services have started, and where there is no banner, it keeps the plain safe area.
class BannerSafeAreaContainer final : public UI::ASafeAreaContainer {
 public:
  /// In pixels; 0 until it is measured.
  [[nodiscard]] static int BannerHeight();
  /// From the screen's width and the kind of device.
  static void MeasureBannerHeight();

  [[nodiscard]] Rect GetSafeArea() override;
  [[nodiscard]] std::string GetContainerName() const override { return "BannerSafeAreaContainer"; }

 private:
  void UpdateLayoutTracker() override { DriveAnchorsSizeAndPivot(); }
  void OnCreated() override;
  void OnServicesInitialized();

  Ref<AdsService> _adsManager;
  bool _canDisplayBanner = false;
};

}  // namespace Tarnic::Ads
