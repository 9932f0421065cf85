/*
 * Launches the whole game and watches a rewarded ad, once with the settings as they are and once
 * with the mediation overlay. The ad is requested through the service, closed by a scripted player
 * and then awaited for its reward.
 */
#include "ads/ads_service.h"
#include "framework/services/services_manager.h"
#include "support/e2e/game_test.h"

namespace Tarnic::Ads {
namespace {

class AdsInTheGame : public Testing::GameTest {
 protected:
  void WatchAnAd() {
    // The request is kept as a task because it ends only when the ad is closed, which the script
    // below does.
    const auto shown = GetService<AdsService>()->ShowRewarded("X2_MONEY");
    Play("until CloseAd\nwait 3.2\ntap CloseAd");
    EXPECT_EQ(Await(shown), AD_STATUS::SUCCESS_REWARD);
  }
};

TEST_F(AdsInTheGame, AsShippedTheFakeProviderShowsThem) {
  Launch();
  Play("until ConsentAcceptAll\ntap ConsentAcceptAll\nuntil Park");
  EXPECT_TRUE(ServicesManager::Instance().FindWrapper("Tarnic.Ads.FakeAdsProvider"));
  WatchAnAd();
}

TEST_F(AdsInTheGame, TheMediationOverlaySwapsTheBridgeIn) {
  // Restart applies the added directory before the game launches.
  config.settingsDirs.push_back(ShareDirectory() / "assets/overlays/mediation");
  Restart();
  Launch();
  Play("until ConsentAcceptAll\ntap ConsentAcceptAll\nuntil Park");

  const ServicesManager& services = ServicesManager::Instance();
  EXPECT_FALSE(services.FindWrapper("Tarnic.Ads.FakeAdsProvider"));
  for (const char* name : {"Tarnic.ApplovinMax.ApplovinProvider", "Tarnic.ApplovinMax.ApplovinUserIdLinker"}) {
    // Asserts rather than expects, because the next line dereferences the wrapper.
    ASSERT_TRUE(services.FindWrapper(name)) << name;
    EXPECT_EQ(services.FindWrapper(name)->InitResponse(), ServiceInitializationResponse::Success) << name;
  }
  WatchAnAd();
}

}  // namespace
}  // namespace Tarnic::Ads
