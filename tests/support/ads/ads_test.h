#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/ads_service.h"
#include "support/consent/consent_test.h"

namespace Testing {

/// A test whose service list goes on to the ads service, with every format switched on. Start it with a provider:
/// `StartAcceptingAll<FakeAdsProvider>()`.
class AdsTest : public ConsentTest {
 protected:
  using AD_STATUS = Tarnic::Ads::AD_STATUS;
  using AD_TYPE = Tarnic::Ads::AD_TYPE;

  AdsTest();
  void PrepareRuntime() override;

  /// Lays these members, written without braces, over the ads settings.
  void SetAdsSettings(std::string_view members) const;
  [[nodiscard]] static auto& Ads() { return Get<Tarnic::Ads::AdsService>(); }
  [[nodiscard]] static bool IsAnyAdScreenUp();

  /// The names of the format's display events so far, less the format.
  [[nodiscard]] static std::vector<std::string> DisplayFunnel(std::string_view adType = "rewarded");
  /// Whether an event sent out of focus is still held back once the focus has returned.
  [[nodiscard]] bool IsAnalyticsLocked();
};

}  // namespace Testing
