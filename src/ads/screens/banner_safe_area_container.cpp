/*
 * Works out how high a banner is on this screen and takes that strip off the safe area. The height
 * lives in one shared slot. It is measured when the services have started, which is also when the
 * container learns whether there is a banner at all.
 */
#include "ads/screens/banner_safe_area_container.h"

#include "ads/ads_config.h"
#include "engine/platform/platform.h"
#include "framework/device/device_detector.h"
#include "framework/services/services_manager_events.h"

namespace Tarnic::Ads {
namespace {

// The standard banner sizes.
constexpr glm::ivec2 kPhoneBanner{320, 50};
constexpr glm::ivec2 kTabletBanner{728, 90};

struct BannerStrip {
  int heightPixels = 0;
};

}  // namespace

int BannerSafeAreaContainer::BannerHeight() { return Slot<BannerStrip>().heightPixels; }

void BannerSafeAreaContainer::MeasureBannerHeight() {
  using enum Utils::DeviceDetector::DEVICE_TYPE;
  const auto device = Utils::DeviceDetector::GetDeviceTypeWithoutEditor();
  // Any other kind of device leaves the height as it was.
  if (device != PHONE && device != TABLET) return;

  const glm::ivec2 banner = device == TABLET ? kTabletBanner : kPhoneBanner;
  // Integer arithmetic, so the product comes first: 1080 pixels on a phone give 1080 * 50 / 320 =
  // 168, while 50 / 320 alone would be 0.
  Slot<BannerStrip>().heightPixels = GetPlatform().Screen().size.x * banner.y / banner.x;
}

void BannerSafeAreaContainer::OnCreated() {
  ASafeAreaContainer::OnCreated();
  ServicesManagerEvents::OnServicesInitialized().Add(this, &BannerSafeAreaContainer::OnServicesInitialized);
}

void BannerSafeAreaContainer::OnServicesInitialized() {
  ServicesManagerEvents::OnServicesInitialized().RemoveAll(this);
  _adsManager = TryGetService<AdsService>();
  _canDisplayBanner = _adsManager && _adsManager->HasBanner();
  MeasureBannerHeight();
}

Rect BannerSafeAreaContainer::GetSafeArea() {
  Rect area = GetPlatform().Screen().safeArea;
  if (!_adsManager || !_canDisplayBanner) return area;

  const auto height = static_cast<float>(BannerHeight());
  if (_adsManager->Config().BannerPosition() == BannerPosition::TOP) {
    // The y axis points up, so a banner at the top lowers the upper edge.
    area.max.y -= height;
  } else {
    area.min.y += height;
  }
  return area;
}

}  // namespace Tarnic::Ads
